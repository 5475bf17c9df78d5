/*
 * Sets each toggle from what is on the screen, then lets it show or hide its widget.
 */
#include "sdk/core/debug/game/SelectWidgetByToggleGroup.h"

#include "platform/ui/Toggle.h"
#include "sdk/core/debug/game/EnableDebugPanelWidget.h"

namespace DebugPanel {

void SelectWidgetByToggleGroup::Start() {
    for (Entry& entry : _entries) {
        pr::Toggle* toggle = entry.toggle.Get();
        EnableDebugPanelWidget* widget = entry.widget.Get();
        if (!toggle || !widget) continue;
        // Set without notifying, so matching the toggle to the screen does not itself show or hide
        // anything.
        toggle->SetIsOnWithoutNotify(EnableDebugPanelWidget::FindWidget(widget->GetWidgetType()) != nullptr);
        // The handler keeps its own reference and tests it at each change, as the widget may be
        // gone by then.
        pr::Ref<EnableDebugPanelWidget> target = entry.widget;
        _listening.emplace_back(toggle->OnValueChanged().Connect([target](bool isOn) {
            if (EnableDebugPanelWidget* live = target.Get()) isOn ? live->Show() : live->Hide();
        }));
    }
}

} // namespace DebugPanel
