#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "sdk/core/debug/game/IPanelWidget.h"
#include "sdk/core/debug/game/PanelWidget.h"

#include <functional>

namespace DebugPanel {

/// Puts a widget of one type on the screen or takes it away. When enabled it adopts a widget of
/// its type that is already there, so two of one kind are never shown.
class EnableDebugPanelWidget final : public pr::Component, public IToggleWidget {
public:
    /// Builds the widget (the template) and answers it.
    using Template = std::function<PanelWidget&()>;

    EnableDebugPanelWidget(WidgetType widgetType, Template panel)
        : _widgetType(widgetType), _panel(std::move(panel)) {}

    /// Makes a widget from the template when none is shown.
    void Show() override;
    /// Destroys the widget shown.
    void Hide() override;
    WidgetType GetWidgetType() const override { return _widgetType; }
    PanelWidget* Widget() const { return _widget.Get(); }

    /// The live widget of `type` in the loaded scenes, if any.
    static PanelWidget* FindWidget(WidgetType type);

protected:
    void OnEnable() override;

private:
    WidgetType _widgetType;
    Template _panel;
    pr::Ref<PanelWidget> _widget;
};

} // namespace DebugPanel
