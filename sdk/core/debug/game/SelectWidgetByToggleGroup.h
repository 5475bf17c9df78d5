#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Toggle.h"
#include "sdk/core/debug/game/EnableDebugPanelWidget.h"

#include <vector>

namespace DebugPanel {

/// Toggles that show and hide the floating widgets: when it starts, each toggle is on exactly when
/// a widget of its type is on the screen; then switching one on shows its widget, off hides it.
class SelectWidgetByToggleGroup final : public pr::Component {
public:
    struct Entry {
        pr::Ref<pr::Toggle> toggle;
        pr::Ref<EnableDebugPanelWidget> widget;
    };

    explicit SelectWidgetByToggleGroup(std::vector<Entry> entries) : _entries(std::move(entries)) {}

protected:
    void Start() override;

private:
    std::vector<Entry> _entries;
    std::vector<pr::ScopedConnection> _listening;
};

} // namespace DebugPanel
