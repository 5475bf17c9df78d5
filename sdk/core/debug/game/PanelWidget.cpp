/*
 * Derives the keys under which each kind of widget stores its position, and opens the console on
 * the widget's tab.
 */
#include "sdk/core/debug/game/PanelWidget.h"

#include "sdk/core/debug/game/DebugConsolePanel.h"

namespace DebugPanel {

std::string PanelWidget::PositionKey(const char* key, WidgetType widgetType) {
    switch (widgetType) {
    case WidgetType::Console:
        return key;
    case WidgetType::Fps:
        return std::string(key) + ".Fps";
    case WidgetType::Memory:
        return std::string(key) + ".Memory";
    case WidgetType::LogCounts:
        return std::string(key) + ".LogCounts";
    }
    // Reached only by a value outside the enum, which then shares the Console key.
    return key;
}

void PanelWidget::Open() { DebugConsolePanel::Open(_tab); }

} // namespace DebugPanel
