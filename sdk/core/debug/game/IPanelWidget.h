#pragma once

namespace DebugPanel {

/// The game's floating debug widgets, by what they show; each opens the debug console.
enum class WidgetType { Console, Fps, Memory, LogCounts };

/// A widget of one type on the screen.
class IPanelWidget {
public:
    virtual ~IPanelWidget() = default;
    virtual WidgetType GetWidgetType() const = 0;
};

/// Something that can put a widget of its type on the screen and take it away.
class IToggleWidget {
public:
    virtual ~IToggleWidget() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual WidgetType GetWidgetType() const = 0;
};

} // namespace DebugPanel
