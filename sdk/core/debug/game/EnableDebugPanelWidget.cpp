/*
 * Shows or removes one floating widget of a given type and remembers it by reference. On enabling
 * it looks for a widget left from an earlier opening, so that Show does not build a second one and
 * Hide can remove the old one. Widgets already marked for destruction do not count.
 */
#include "sdk/core/debug/game/EnableDebugPanelWidget.h"

#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "sdk/core/debug/game/PanelWidget.h"

namespace DebugPanel {

PanelWidget* EnableDebugPanelWidget::FindWidget(WidgetType type) {
    pr::Engine* engine = pr::Engine::TryCurrent();
    if (!engine) return nullptr;
    for (PanelWidget* widget : engine->Scenes().FindObjectsOfType<PanelWidget>())
        if (widget->GetWidgetType() == type && !widget->GetGameObject().IsDestroyRequested()) return widget;
    return nullptr;
}

void EnableDebugPanelWidget::OnEnable() {
    if (!_widget.Get()) _widget = FindWidget(_widgetType);
}

void EnableDebugPanelWidget::Show() {
    if (_widget.Get() || !_panel) return;
    _widget = &_panel();
}

void EnableDebugPanelWidget::Hide() {
    if (PanelWidget* widget = _widget.Get()) widget->GetGameObject().Destroy();
    // Cleared at once, so that Show right after Hide builds a new widget.
    _widget = nullptr;
}

} // namespace DebugPanel
