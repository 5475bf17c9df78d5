/*
 * Runs a pin's tweens through three handles, and each play method first stops what its own handle
 * holds. Lift and insert share one handle, so starting either ends the other. They reset it on
 * completion, while a finished collapse or bounce stays held until stopped, and the collapse start
 * rotation stays readable with it. Lift, insert and collapse return early when the body is gone,
 * and their onComplete is then not called.
 */
#include "gameplay/pins/PinDotweenAnimationsComponent.h"

#include "gameplay/animations/StopTween.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
bool IsHeld(const pr::TweenHandle& tween) { return tween.IsActive() || tween.IsComplete(); }
} // namespace

bool PinDotweenAnimationsComponent::IsAnimating() const {
    return IsHeld(_moveTween) || IsHeld(_collapseTween) || IsHeld(_bounceTween);
}

pr::TweenHandle PinDotweenAnimationsComponent::MoveBody(pr::RigidbodyComponent& body, pr::Vector3 target,
                                                        float duration) {
    // The lambdas hold a checked reference, so a tween that outlasts the body moves nothing.
    pr::Ref<pr::RigidbodyComponent> ref(body);
    return pr::Tweens::To([ref] { return ref ? ref->Position() : pr::Vector3::Zero(); },
                          [ref](pr::Vector3 p) {
                              if (ref) ref->MovePosition(p);
                          },
                          target, duration)
        .SetUpdate(pr::UpdateType::Fixed)
        .SetTarget(*this);
}

void PinDotweenAnimationsComponent::PlayMoveUpAnimation(pr::Vector3 fingerPosition,
                                                        std::function<void()> onComplete) {
    StopMoveVerticallyTween();
    pr::RigidbodyComponent* body = _rb.Get();
    if (!body) return;
    // Only the finger's x and z count: with the default distance, a finger at (2, 7, 3) lifts the
    // pin to (2, 0.5, 3).
    pr::Vector3 target(fingerPosition.x, _settings.moveUpDistance, fingerPosition.z);
    body->SetKinematic(true);
    _moveTween = MoveBody(*body, target, _settings.moveUpTime).SetEase(pr::Ease::Linear);
    _moveTween.OnComplete([this, target, onComplete] {
        // Reset before onComplete runs, so the callback no longer finds this move held, and a
        // tween it starts in the same handle is not dropped afterwards.
        _moveTween.Reset();
        if (pr::RigidbodyComponent* rb = _rb.Get()) {
            // Places the body exactly on the target, then hands it back to physics at rest, so no
            // speed from the lift carries on.
            rb->SetPosition(target);
            rb->SetKinematic(false);
            rb->SetVelocity(pr::Vector3::Zero());
            rb->SetAngularVelocity(pr::Vector3::Zero());
        }
        if (onComplete) onComplete();
    });
}

void PinDotweenAnimationsComponent::PlayInsertAnimation(pr::Vector3 positionToInsert,
                                                        std::function<void()> onComplete) {
    StopMoveVerticallyTween();
    pr::RigidbodyComponent* body = _rb.Get();
    if (!body) return;
    _moveTween = MoveBody(*body, positionToInsert, _settings.moveDownTime);
    _moveTween.OnComplete([this, positionToInsert, onComplete] {
        _moveTween.Reset();
        if (pr::RigidbodyComponent* rb = _rb.Get()) {
            rb->SetPosition(positionToInsert);
            // Insert leaves the kinematic state as it found it, so velocities are cleared just for
            // a dynamic body.
            if (!rb->IsKinematic()) {
                rb->SetVelocity(pr::Vector3::Zero());
                rb->SetAngularVelocity(pr::Vector3::Zero());
            }
        }
        if (onComplete) onComplete();
    });
}

void PinDotweenAnimationsComponent::PlayPinCollapseAnimation(pr::Vector3 targetPosition,
                                                             UpdateCallback onUpdate,
                                                             std::function<void()> onComplete) {
    StopMoveVerticallyTween();
    // Has to come before the new start rotation is stored below, since stopping also clears it.
    StopCollapseTween();
    pr::RigidbodyComponent* body = _rb.Get();
    if (!body) return;
    pr::Vector3 d = (targetPosition - body->Position()).Normalized();
    // A level axis at right angles to the flight: flying towards +x gives -z. For a flight
    // straight up or down, or of no length, the product is zero and the x axis is used instead.
    pr::Vector3 axis = pr::Vector3::Cross(pr::Vector3::Up(), d);
    if (axis.SqrMagnitude() == 0) axis = pr::Vector3::Right();
    pr::Vector3 euler = pr::Quaternion::AngleAxis(180, axis).EulerAngles();
    // A flight with no sideways part counts as +1.
    float side = d.x >= 0 ? 1.0f : -1.0f;
    _collapseStart = body->Rotation();
    _collapseSide = side;
    pr::Ref<pr::RigidbodyComponent> ref(body);
    pr::TweenHandle turn =
        pr::Tweens::To([ref] { return ref ? ref->Rotation() : pr::Quaternion::Identity(); },
                       [ref](pr::Quaternion q) {
                           // The end rotation is absolute, not added to the starting one; for a
                           // flight towards -x its Euler angles are negated.
                           if (ref) ref->MoveRotation(q);
                       },
                       pr::Quaternion::Euler(euler * side), _settings.collapseMoveTime);
    float time = _settings.collapseMoveTime;
    _collapseTween = pr::Tweens::Sequence();
    _collapseTween.Join(MoveBody(*body, targetPosition + pr::Vector3(0, _settings.verticalOffset, 0), time))
        .Join(turn)
        .SetUpdate(pr::UpdateType::Fixed)
        .SetTarget(*this);
    _collapseTween.OnUpdate([onUpdate, time] {
        // The sequence runs in the fixed step, so the fixed delta is the time passed per call;
        // `time` is the length of the whole flight.
        if (onUpdate) onUpdate(pr::Time::FixedDeltaTime(), time);
    });
    _collapseTween.OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void PinDotweenAnimationsComponent::PlayPinBounceAnimation(std::function<void()> onComplete) {
    StopBounceTween();
    pr::Transform& transform = GetTransform();
    _bounceTween = pr::Tweens::Sequence();
    // With the default settings the scale goes to 1.1 in 0.2 seconds and then to 0 in another 0.2.
    _bounceTween.Append(pr::Tweens::Scale(transform, _settings.bounceUpScale, _settings.bounceUpTime))
        .Append(pr::Tweens::Scale(transform, 0.0f, _settings.bounceDownTime))
        .SetUpdate(pr::UpdateType::Fixed)
        .SetTarget(*this);
    _bounceTween.OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void PinDotweenAnimationsComponent::StopMoveVerticallyTween() { StopTween(_moveTween); }
void PinDotweenAnimationsComponent::StopCollapseTween() {
    StopTween(_collapseTween);
    // Clearing this is what lets PinCollapseLook give the drawn parts back to the body.
    _collapseStart.reset();
}
void PinDotweenAnimationsComponent::StopBounceTween() { StopTween(_bounceTween); }

void PinDotweenAnimationsComponent::Dispose() {
    StopMoveVerticallyTween();
    StopCollapseTween();
    StopBounceTween();
}
