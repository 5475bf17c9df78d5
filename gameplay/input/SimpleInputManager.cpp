/*
 * Turns the polled pointer state into begin, drag and finish events, comparing each frame with the
 * remembered press.
 */
#include "gameplay/input/SimpleInputManager.h"

void SimpleInputManager::Update() {
    pr::Vector2 pos = _pointer->Position();
    if (!_pointer->IsHeld()) {
        if (!_touchExisted) return;
        _touchExisted = false;
        OnTouchFinish.Invoke(pos);
        return;
    }
    if (!_touchExisted) {
        _touchExisted = true;
        _touchCenter = pos;
        OnTouchBegin.Invoke(pos);
    }
    pr::Vector2 delta = pos - _touchCenter;
    // The reference point stays put on this return, so slow movement adds up until it passes the
    // threshold.
    if (delta.SqrMagnitude() <= MinDragSqrPixels) return;
    pr::Vector2 screen = _screenSize ? _screenSize() : pr::Vector2(1, 1);
    OnDrag.Invoke(pr::Vector2(delta.x / screen.x, delta.y / screen.y), pos);
    _touchCenter = pos;
}
