#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace quendel {

/// The SDK's debug panel: a page of per-module settings panels (keys and tokens masked) and a
/// page of tools (the log level, save reset, test crash, versions). It exists only in debug
/// builds; `Open` refuses in a release build.
class QuendelDebugPanel final : public pr::Component {
public:
    static constexpr const char* LevelPlayerPrefsKey = "Quendel.Level";

    /// The panel on a canvas over the game (the one already open, if any); none in a release build.
    static QuendelDebugPanel* Open();
    /// "debug_panel_" and the stored level number (1 without one).
    static std::string Placement();

    /// Shows page `id` and hides the others; an id with no page is logged and changes nothing.
    void OpenView(int id);
    int CurrentView() const { return _currentView; }
    /// Deletes every stored preference, flushes the store and quits.
    void ResetSaves();
    /// Ends the process as a crash does, for crash-report tests.
    void ForceException();
    void PressLogLevel();
    void ClosePanel();

    void SetLogLevelText(pr::Ref<pr::Text> text) { _logLevelText = std::move(text); }
    void SetPanels(std::vector<pr::Ref<pr::GameObject>> panels) { _panels = std::move(panels); }

private:
    void RefreshLogLevel();
    pr::Ref<pr::Text> _logLevelText;
    std::vector<pr::Ref<pr::GameObject>> _panels;
    int _currentView = 0;
};

/// Adds the debug installer, which binds nothing, and in debug builds the debug overlay.
namespace DebugConfiguration {
void Configure();
}

} // namespace quendel
