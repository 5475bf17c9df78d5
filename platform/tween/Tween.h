#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/WaitList.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace pr {

class Tween;

namespace detail {
/// What handles see of a tween; it outlives the tween, so a handle of a finished tween reads as
/// inactive and flows waiting on it can be told.
struct TweenStatus {
    Tween* tween = nullptr;
    bool killed = false;
    bool completed = false;
    WaitList waiters;
};
} // namespace detail

/// Something that changes over time: a value between two ends, or a sequence of tweens. Owned by
/// the tween manager (or by the sequence it sits in); everything else holds a TweenHandle.
class Tween {
public:
    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease) { _ease = ease; }
    Ease GetEase() const { return _ease; }
    /// `loops` of 1 or more, or -1 for endless.
    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }
    void SetUpdate(UpdateType type, bool ignoreTimeScale) {
        _updateType = type;
        _ignoreTimeScale = ignoreTimeScale;
    }
    UpdateType GetUpdateType() const { return _updateType; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    /// An identity for kill-by-target.
    void SetTarget(const void* target) { _target = target; }
    /// The same for a scene object, and the tween dies quietly once that object is destroyed.
    void SetTarget(SceneObject& target);
    const void* Target() const { return _target; }
    /// The tween dies when the object is disabled (or destroyed, with KillOnDestroy).
    void SetLink(GameObject& object, LinkBehaviour behaviour);
    void OnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void OnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void OnKill(std::function<void()> callback) { _onKill = std::move(callback); }

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    bool IsPaused() const { return _paused; }
    bool IsKilled() const { return _killed; }
    bool IsComplete() const { return _complete; }
    bool HasStarted() const { return _started; }
    float Delay() const { return static_cast<float>(_delay); }
    /// One loop, without the delay.
    float Duration() const { return static_cast<float>(_duration); }
    int Loops() const { return _loops; }
    /// Delay and every loop; infinite when endless.
    double FullDuration() const;
    /// Seconds since the tween was first moved, delay included.
    double Position() const { return _position; }

    /// Ends the tween; with `complete` it first jumps to its end and completes.
    void Kill(bool complete);
    /// Moves the playhead `seconds` on (a top-level tween, from the frame loop).
    void Advance(double seconds);
    /// Moves the playhead to `position` seconds from the very start (delay included).
    void Goto(double position);
    /// Dead when its scene-object target was destroyed or its link says so.
    bool IsOrphaned() const;

    const std::shared_ptr<detail::TweenStatus>& Status() const { return _status; }

protected:
    /// Called once, when the playhead first passes the delay (start values are read here).
    virtual void Startup() {}
    /// Shows the state `fraction` (0..1) of the way through loop `loop`.
    virtual void Evaluate(int64_t loop, double fraction) = 0;
    /// Back to the state before the first loop (a sequence rewinding this tween).
    virtual void Rewind();
    void SetDuration(double seconds) { _duration = seconds; }
    LoopType GetLoopType() const { return _loopType; }
    /// Eased progress of the loop, running backwards on the odd loops of a yoyo.
    float EasedAt(int64_t loop, double fraction) const;
    /// Timeline comparisons allow this much: durations are floats, frame times exact.
    static constexpr double kTimeSlack = 1e-6;
    /// Runs a callback; a failing one is logged and kills the tween.
    void Invoke(const std::function<void()>& callback, const char* what);

private:
    void Complete();
    void ResumeWaiters();

    std::shared_ptr<detail::TweenStatus> _status;
    Ease _ease;
    LoopType _loopType = LoopType::Restart;
    UpdateType _updateType = UpdateType::Normal;
    int _loops = 1;
    double _delay = 0;
    double _duration;
    double _position = 0;
    bool _ignoreTimeScale = false;
    bool _paused = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    const void* _target = nullptr;
    Ref<SceneObject> _targetObject;
    Ref<GameObject> _link;
    uint64_t _linkDeactivations = 0;
    LinkBehaviour _linkBehaviour = LinkBehaviour::KillOnDisable;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::function<void()> _onKill;
};

} // namespace pr
