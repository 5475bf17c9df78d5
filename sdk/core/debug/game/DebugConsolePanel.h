#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "sdk/core/debug/ButtonsComponent.h"

#include <array>
#include <string_view>
#include <vector>

namespace DebugPanel {

/// The in-game debug console: a row of tabs over one page each (the whole log, warnings, errors,
/// the SDK's lines, the system's figures and widgets, versions, tools, the game's events). It
/// exists only in debug builds.
class DebugConsolePanel final : public pr::Component {
public:
    static constexpr std::array<std::string_view, 8> TabNames = {
        "Log", "Warnings", "Errors", "SDK", "System", "Versions", "Tools", "Game events"};

    struct Parts {
        std::vector<pr::Ref<pr::GameObject>> pages;
        pr::Ref<quendel::ButtonsComponent> tabs;
    };
    explicit DebugConsolePanel(Parts parts) : _parts(std::move(parts)) {}

    /// Opens the console on `tab` (or turns the open one to it); none in a release build.
    static DebugConsolePanel* Open(int tab);

    /// Shows page `tab`; a tab the console does not have is logged and the first one shown.
    void ShowTab(int tab);
    int CurrentTab() const { return _currentTab; }
    void Close();

private:
    Parts _parts;
    int _currentTab = 0;
};

} // namespace DebugPanel
