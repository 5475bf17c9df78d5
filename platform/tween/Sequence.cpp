#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

namespace pr {

namespace {
/// A nested endless loop would never let the sequence go on; it counts as one loop.
double ChildLength(const Tween& tween) {
    double full = tween.FullDuration();
    return std::isinf(full) ? tween.Delay() + tween.Duration() : full;
}
} // namespace

void Sequence::Place(double at, std::unique_ptr<Tween> tween) {
    at = std::max(0.0, at);
    _lastPlaced = at;
    _length = std::max(_length, at + ChildLength(*tween));
    _children.push_back({at, std::move(tween)});
    SetDuration(_length);
}

void Sequence::Append(std::unique_ptr<Tween> tween) { Place(_length, std::move(tween)); }
void Sequence::Join(std::unique_ptr<Tween> tween) { Place(_lastPlaced, std::move(tween)); }
void Sequence::Insert(double at, std::unique_ptr<Tween> tween) { Place(at, std::move(tween)); }

void Sequence::AppendInterval(double seconds) {
    _length += std::max(0.0, seconds);
    SetDuration(_length);
}

void Sequence::PrependInterval(double seconds) {
    double shift = std::max(0.0, seconds);
    for (auto& child : _children)
        child.start += shift;
    for (auto& callback : _callbacks)
        callback.at += shift;
    _lastPlaced += shift;
    AppendInterval(shift);
}

void Sequence::AppendCallback(std::function<void()> callback) {
    InsertCallback(_length, std::move(callback));
}

void Sequence::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(0.0, at);
    _callbacks.push_back({at, std::move(callback)});
    _length = std::max(_length, at);
    SetDuration(_length);
}

void Sequence::Evaluate(int64_t loop, double fraction) {
    double time = _length * fraction;
    bool backwards = GetLoopType() == LoopType::Yoyo && loop % 2 == 1;
    if (backwards) time = _length - time;
    if (loop != _loop) {
        if (GetLoopType() == LoopType::Yoyo) {
            // Pass the turning point first, so what sits at either end is not skipped.
            MoveTo(backwards ? _length : 0);
        } else {
            // Finish the loop that ended, then start over from the beginning.
            MoveTo(_length);
            if (!IsKilled()) Rewind();
        }
        _loop = loop;
        if (IsKilled()) return;
    }
    MoveTo(time);
}

void Sequence::Rewind() {
    for (auto it = _children.rbegin(); it != _children.rend(); ++it)
        if (it->tween->HasStarted()) it->tween->Goto(0);
    _playhead = -1;
}

void Sequence::MoveTo(double time) {
    double from = _playhead;
    if (time == from) return;
    _playhead = time;
    if (time > from) {
        for (auto& child : _children) {
            MoveChild(child, time);
            if (IsKilled()) return;
        }
    } else {
        for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
            MoveChild(*it, time);
            if (IsKilled()) return;
        }
    }
    FireCallbacks(from, time);
}

void Sequence::MoveChild(Child& child, double time) {
    Tween& tween = *child.tween;
    if (tween.IsKilled() || tween.IsOrphaned()) return;
    if (time < child.start - kTimeSlack && !tween.HasStarted()) return;
    double local = std::clamp(time - child.start, 0.0, ChildLength(tween));
    if (tween.HasStarted() && local == tween.Position()) return;
    tween.Goto(local);
}

void Sequence::FireCallbacks(double from, double to) {
    // Indexes, not iterators: a callback may add callbacks to this sequence.
    for (size_t i = 0; i < _callbacks.size() && !IsKilled(); ++i) {
        // A callback counts as reached a hair early, like the ends of the tweens around it.
        double at = _callbacks[i].at - kTimeSlack;
        bool crossed = from < to ? (from < at && at <= to) : (to <= at && at < from);
        if (!crossed) continue;
        std::function<void()> callback = _callbacks[i].callback;
        Invoke(callback, "callback");
    }
}

} // namespace pr
