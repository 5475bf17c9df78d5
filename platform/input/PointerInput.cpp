/*
 * Turns queued pointer events into per-frame state, with `_next` marking how far a poll has read
 * before the applied part is erased.
 */
#include "platform/input/PointerInput.h"

#include "platform/input/SdlEventPump.h"

namespace pr {

void PointerInput::Poll() {
    if (_readsSystemEvents) SdlEventPump::Pump(*this);
    _down = false;
    _up = false;
    while (_next < _queue.size()) {
        // A press or release ends this frame's events; what follows waits for the next poll.
        if (Apply(_queue[_next++])) break;
    }
    DropApplied();
}

bool PointerInput::Apply(const Event& e) {
    _position = e.position;
    switch (e.kind) {
    case Kind::Move:
        return false;
    case Kind::Press:
        // A repeated press only moves the position; it neither reports a second `IsDown` nor ends
        // the frame.
        if (_held) return false;
        _held = true;
        _down = true;
        return true;
    case Kind::Release:
        if (!_held) return false;
        _held = false;
        _up = true;
        return true;
    }
    return false;
}

void PointerInput::DropApplied() {
    if (_next == 0) return;
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_next));
    _next = 0;
}

void PointerInput::InjectFocus(bool focused) {
    // Pending events count too, since a queued press may not be held yet; a surplus release is
    // ignored by `Apply`.
    if (!focused && _hasFocus && (_held || PendingEvents() > 0)) InjectRelease(_position);
    _hasFocus = focused;
}

} // namespace pr
