/*
 * Runs the clock of a tween. Advance adds frame time and Goto turns the playhead into a loop
 * number and a fraction, which the derived class shows in Evaluate; Startup comes once before
 * that, when the delay is over. The status block shared with handles mirrors completion and death,
 * so Kill updates it before it runs OnKill and wakes the waiting flows. User callbacks may kill
 * the tween at any of these steps, hence the repeated checks of _killed.
 */
#include "platform/tween/Tween.h"

#include "platform/log/Log.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <limits>

namespace pr {

// The default ease is read here, so changing it later leaves existing tweens alone. A negative or
// NaN duration becomes 0.
Tween::Tween(float duration)
    : _status(std::make_shared<detail::TweenStatus>()), _ease(TweenManager::DefaultEaseNow()),
      _duration(duration > 0 ? duration : 0) {
    _status->tween = this;
}

Tween::~Tween() {
    // Handles may keep the status longer than the tween lives; clearing the pointer makes their
    // Get() return null.
    _status->tween = nullptr;
    _status->killed = true;
}

void Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
}

void Tween::SetTarget(SceneObject& target) {
    _target = &target;
    _targetObject = Ref<SceneObject>(target);
}

void Tween::SetLink(GameObject& object, LinkBehaviour behaviour) {
    _link = Ref<GameObject>(object);
    // The count is kept so that an object switched off and on again between two checks still
    // counts as disabled.
    _linkDeactivations = object.DeactivationCount();
    _linkBehaviour = behaviour;
}

double Tween::FullDuration() const {
    // An endless loop of nothing would never end; it counts as one loop.
    if (_loops < 0 && _duration > 0) return std::numeric_limits<double>::infinity();
    // A delay of 0.5 with three loops of 2 s gives 6.5.
    return _delay + _duration * (_loops < 0 ? 1 : _loops);
}

bool Tween::IsOrphaned() const {
    // An identity of 0 means no object was ever set; a non-zero one with an empty reference means
    // it was destroyed.
    if (_targetObject.Identity() != 0 && !_targetObject) return true;
    if (_link.Identity() == 0) return false;
    GameObject* object = _link.Get();
    if (!object) return true;
    return _linkBehaviour == LinkBehaviour::KillOnDisable &&
           (!object->ActiveInHierarchy() || object->DeactivationCount() != _linkDeactivations);
}

float Tween::EasedAt(int64_t loop, double fraction) const {
    // The fraction is mirrored before easing, so the way back retraces the same curve: loop 1 at
    // 0.25 shows the eased value of 0.75.
    bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
    return EaseValue(_ease, static_cast<float>(backwards ? 1 - fraction : fraction));
}

void Tween::Advance(double seconds) {
    if (_killed || _paused) return;
    Goto(_position + seconds);
}

void Tween::Goto(double position) {
    if (_killed) return;
    double full = FullDuration();
    _position = std::clamp(position, 0.0, full);
    double t = _position - _delay;
    // Still inside the delay. A started tween moved back here shows its start state again, but
    // _started stays set, so Startup does not read new start values.
    if (t < -kTimeSlack) {
        if (_started) Rewind();
        return;
    }
    t = std::max(t, 0.0);
    if (!_started) {
        _started = true;
        Startup();
    }
    int64_t lastLoop = _loops < 0 ? 0 : _loops - 1;
    int64_t loop = lastLoop;
    double fraction = 1;
    // Durations are floats and frame times exact: a hair of slack keeps a 0.15 s tween from
    // ending one frame after the ninth frame of 1/60 s.
    bool atEnd = _position >= full - kTimeSlack;
    if (atEnd) {
        _position = full;
    } else if (_duration > 0) {
        // With loops of 2 s, t = 5 gives loop 2 and fraction 0.5. At t = 1.9999995 the slack
        // already selects loop 1, and the max keeps the fraction from going below 0.
        loop = static_cast<int64_t>(std::floor((t + kTimeSlack) / _duration));
        fraction = std::max(0.0, t - static_cast<double>(loop) * _duration) / _duration;
    }
    Evaluate(loop, fraction);
    if (_killed) return;
    Invoke(_onUpdate, "OnUpdate");
    if (_killed) return;
    if (atEnd && !_complete) {
        _complete = true;
        _status->completed = true;
        // A copy is run, so a callback that sets a new OnComplete does not destroy the function
        // being executed.
        std::function<void()> onComplete = _onComplete;
        Invoke(onComplete, "OnComplete");
    } else if (!atEnd) {
        // Moving back from the end lets OnComplete run again the next time the end is reached.
        _complete = false;
    }
}

void Tween::Rewind() {
    _complete = false;
    if (_started) Evaluate(0, 0);
}

void Tween::Complete() {
    if (_complete) return;
    if (_loops >= 0) {
        Goto(FullDuration());
        return;
    }
    // Endless: the end of the loop under way.
    if (!_started) {
        _started = true;
        Startup();
    }
    double t = std::max(0.0, _position - _delay);
    // With loops of 2 s and no delay, position 5 finishes loop 2.
    int64_t loop = _duration > 0 ? static_cast<int64_t>(std::floor(t / _duration)) : 0;
    Evaluate(loop, 1);
    _complete = true;
    _status->completed = true;
    std::function<void()> onComplete = _onComplete;
    Invoke(onComplete, "OnComplete");
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    // Completion has to come before _killed is set, because Goto ignores a killed tween.
    // OnComplete may itself kill the tween; the second check then keeps OnKill from running twice.
    if (complete) Complete();
    if (_killed) return;
    _killed = true;
    // Kept alive for the callbacks below even if a waiter drops the last handle.
    std::shared_ptr<detail::TweenStatus> status = _status;
    status->killed = true;
    status->tween = nullptr;
    // Callbacks stay until the manager frees the tween: one of them may be the caller.
    std::function<void()> onKill = std::move(_onKill);
    Invoke(onKill, "OnKill");
    ResumeWaiters();
}

void Tween::ResumeWaiters() {
    std::shared_ptr<detail::TweenStatus> status = _status;
    if (status->waiters.Empty()) return;
    TaskScheduler* scheduler = TaskScheduler::TryCurrent();
    status->waiters.RunPass([&](detail::WaitNode& node) {
        // The node leaves the list before its flow is resumed, since it belongs to the wait object
        // of that flow. Without a scheduler the waiters are dropped and not resumed.
        status->waiters.Remove(node);
        if (scheduler) scheduler->Resume(node);
    });
}

void Tween::Invoke(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(fmt::format("a tween's {} failed: {}", what, error.what()));
        // If OnKill itself throws, _killed is already set and this call returns at once.
        Kill(false);
    } catch (...) {
        Log::Exception(fmt::format("a tween's {} failed", what));
        Kill(false);
    }
}

} // namespace pr
