#pragma once

namespace pr {
class RectTransform;
}

namespace DebugPanel {

class DebugConsolePanel;
class PanelWidget;
enum class WidgetType;

/// Authoring code of the debug console and of the game's floating debug widgets.
namespace DebugConsoleLayout {
/// The console on its own canvas over the game, on its first tab.
DebugConsolePanel& Build();
/// A floating widget of `type` on the debug overlay (see DebugOverlay).
PanelWidget& BuildPanelWidget(WidgetType type);
} // namespace DebugConsoleLayout

} // namespace DebugPanel
