/*
 * Forwards settings and controls to the tween through the shared status. Once the tween is killed
 * or freed, Get() gives null, so the setters do nothing and still return the handle for chaining.
 * That holds from inside OnKill too, where the tween still exists but can no longer be reached
 * this way.
 */
#include "platform/tween/TweenHandle.h"

namespace pr {

bool TweenHandle::IsPlaying() const {
    Tween* tween = Get();
    // A tween waiting out its delay counts as playing.
    return tween && !tween->IsKilled() && !tween->IsPaused();
}

void TweenHandle::Kill(bool complete) {
    if (Tween* tween = Get()) tween->Kill(complete);
}

void TweenHandle::Pause() {
    // Only Advance looks at the pause; Goto moves a paused tween all the same.
    if (Tween* tween = Get()) tween->Pause();
}

void TweenHandle::Play() {
    if (Tween* tween = Get()) tween->Play();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* tween = Get()) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* tween = Get()) tween->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // The delay is subtracted from the playhead at every move, so a late change shifts the value:
    // at position 1, raising it from 0 to 0.5 puts the run back to 0.5 s.
    if (Tween* tween = Get()) tween->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (Tween* tween = Get()) tween->SetUpdate(type, ignoreTimeScale);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (Tween* tween = Get()) tween->SetTarget(target);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(SceneObject& target) {
    if (Tween* tween = Get()) tween->SetTarget(target);
    return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject& object, LinkBehaviour behaviour) {
    if (Tween* tween = Get()) tween->SetLink(object, behaviour);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* tween = Get()) tween->OnComplete(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* tween = Get()) tween->OnUpdate(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (Tween* tween = Get()) tween->OnKill(std::move(callback));
    return *this;
}

} // namespace pr
