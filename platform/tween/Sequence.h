#pragma once

#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace pr {

/// Tweens and callbacks placed on one timeline. Its children are moved by it, never on their own;
/// their own delays and (finite) loops count in their length.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    /// After everything placed so far.
    void Append(std::unique_ptr<Tween> tween);
    /// At the start of the tween placed last.
    void Join(std::unique_ptr<Tween> tween);
    void Insert(double at, std::unique_ptr<Tween> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void Evaluate(int64_t loop, double fraction) override;
    void Rewind() override;

private:
    struct Child {
        double start;
        std::unique_ptr<Tween> tween;
    };
    struct Callback {
        double at;
        std::function<void()> callback;
    };

    void Place(double at, std::unique_ptr<Tween> tween);
    /// Moves the inner playhead from where it is to `time`, moving the children it passes and
    /// making the callbacks it crosses.
    void MoveTo(double time);
    void MoveChild(Child& child, double time);
    void FireCallbacks(double from, double to);

    std::vector<Child> _children;
    std::vector<Callback> _callbacks;
    double _length = 0;
    double _lastPlaced = 0;
    /// Before the start when negative, so callbacks at time 0 fire on the first move.
    double _playhead = -1;
    int64_t _loop = 0;
};

} // namespace pr
