#pragma once

#include "sdk/core/debug/DraggableOpener.h"
#include "sdk/core/debug/game/IPanelWidget.h"

#include <string>

namespace DebugPanel {

/// A draggable widget of the game that opens the debug console on its tab when let go without a
/// drag (7: the game events). The console opener keeps its position under "DebugWidgetPositionX" /
/// "...Y"; each other kind adds its name (".Fps"), so two kinds never land on one spot.
class PanelWidget final : public quendel::DraggableOpener, public IPanelWidget {
public:
    static constexpr const char* POSITION_X = "DebugWidgetPositionX";
    static constexpr const char* POSITION_Y = "DebugWidgetPositionY";
    static constexpr int GameEventsTab = 7;

    PanelWidget(WidgetType widgetType, pr::Vector2 defaultPosition, int tab = GameEventsTab)
        : DraggableOpener(PositionKey(POSITION_X, widgetType), PositionKey(POSITION_Y, widgetType),
                          defaultPosition),
          _widgetType(widgetType), _tab(tab) {}

    static std::string PositionKey(const char* key, WidgetType widgetType);

    WidgetType GetWidgetType() const override { return _widgetType; }
    int Tab() const { return _tab; }

protected:
    void Open() override;

private:
    WidgetType _widgetType;
    int _tab;
};

} // namespace DebugPanel
