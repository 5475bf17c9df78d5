#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/WaitList.h"
#include "platform/tween/Tween.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace pr {

class GameObject;
class SceneObject;

/// A weak handle to a tween: settings while it lives, queries always (a handle of a finished or
/// killed tween reads as inactive). Keep it in a field to stop the tween later.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween) : _status(tween.Status()) {}

    /// Alive: not yet killed, and not yet finished.
    bool IsActive() const { return _status && !_status->killed; }
    /// Active and not paused.
    bool IsPlaying() const;
    /// Reached its end (also when it has since been freed).
    bool IsComplete() const { return _status && _status->completed; }
    /// Ends the tween; with `complete` it jumps to its end and completes first. Harmless on an
    /// inactive tween.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// The live tween, or null.
    Tween* Get() const { return _status ? _status->tween : nullptr; }
    /// Forgets the tween (without killing it).
    void Reset() { _status.reset(); }

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    TweenHandle& SetTarget(const void* target);
    TweenHandle& SetTarget(SceneObject& target);
    /// Dies with the object: when it is disabled (KillOnDisable) or destroyed.
    TweenHandle& SetLink(GameObject& object, LinkBehaviour behaviour = LinkBehaviour::KillOnDisable);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    /// co_await handle.AwaitCompletion(): resumes when the tween completes or is killed; gives
    /// true when it completed.
    class CompletionWait : public detail::WaitNode {
    public:
        explicit CompletionWait(std::shared_ptr<detail::TweenStatus> status) : _status(std::move(status)) {}
        bool await_ready() const noexcept { return !_status || _status->killed; }
        template <detail::TaskPromiseType P> void await_suspend(std::coroutine_handle<P> awaiting) {
            flow = awaiting.promise().flow;
            handle = awaiting;
            _status->waiters.Add(*this);
        }
        bool await_resume() const noexcept { return _status && _status->completed; }

    private:
        std::shared_ptr<detail::TweenStatus> _status;
    };
    CompletionWait AwaitCompletion() const { return CompletionWait(_status); }

protected:
    std::shared_ptr<detail::TweenStatus> _status;
};

} // namespace pr
