#pragma once

#include "platform/math/Vector2.h"

#include <cstddef>
#include <vector>

namespace pr {

/// The primary pointer (the mouse standing in for one finger) and the window's requests, read
/// once a frame by `Poll` in the loop's input phase. Positions are pixels from the lower-left.
/// Events come from SDL when a window is open, or are injected by tests and the self-playing
/// demo. A poll applies events up to and including one press or release, so a press and release
/// that arrive together are seen in two frames and the pointer is always held for at least one.
class PointerInput {
public:
    /// Whether `Poll` reads the SDL event queue first (on when a window is open).
    void SetReadsSystemEvents(bool enabled) { _readsSystemEvents = enabled; }
    bool ReadsSystemEvents() const { return _readsSystemEvents; }

    void Poll();

    Vector2 Position() const { return _position; }
    /// Went down in this frame.
    bool IsDown() const { return _down; }
    bool IsHeld() const { return _held; }
    /// Went up in this frame.
    bool IsUp() const { return _up; }
    /// 1 while the pointer is held and in the frame it goes up, else 0 (one pointer only).
    int TouchCount() const { return _held || _up ? 1 : 0; }

    /// The window's close button (or the system) asked to end; stays set.
    bool CloseRequested() const { return _closeRequested; }
    /// Ctrl+Q was pressed; stays set.
    bool QuitRequested() const { return _quitRequested; }
    bool ShouldQuit() const { return _closeRequested || _quitRequested; }
    bool HasFocus() const { return _hasFocus; }

    void InjectPress(Vector2 position) { _queue.push_back({Kind::Press, position}); }
    void InjectMove(Vector2 position) { _queue.push_back({Kind::Move, position}); }
    void InjectRelease(Vector2 position) { _queue.push_back({Kind::Release, position}); }
    void InjectWindowClose() { _closeRequested = true; }
    void InjectQuitRequest() { _quitRequested = true; }
    /// Losing focus lets go of a held pointer, as the release may never reach us.
    void InjectFocus(bool focused);
    size_t PendingEvents() const { return _queue.size() - _next; }

private:
    enum class Kind { Press, Move, Release };
    struct Event {
        Kind kind;
        Vector2 position;
    };

    bool Apply(const Event& e);
    void DropApplied();

    std::vector<Event> _queue;
    size_t _next = 0;
    Vector2 _position;
    bool _down = false;
    bool _held = false;
    bool _up = false;
    bool _closeRequested = false;
    bool _quitRequested = false;
    bool _hasFocus = true;
    bool _readsSystemEvents = false;
};

} // namespace pr
