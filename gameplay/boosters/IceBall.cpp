/*
 * Plays the ball's flight as one tween sequence of move, swell and shrink, then hides the ball and
 * reports the freeze's length. `Play` and `OnDisable` both go through `Stop`, so an old run is
 * ended before a new one starts or when the component is disabled.
 */
#include "gameplay/boosters/IceBall.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace {
/// From one world point to another in the units of the rectangle's parent.
pr::Vector2 PlaneOffset(const pr::RectTransform& rect, const pr::Vector3& from, const pr::Vector3& to) {
    // Both points are converted before subtracting, so the parent's position cancels out and its
    // rotation and scale still count: under a parent scaled by 2, 10 world units become 5.
    const pr::Transform* parent = rect.Parent();
    pr::Vector3 d =
        parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
    return {d.x, d.y};
}
} // namespace

void IceBall::Play(pr::Vector2 startPosition, const pr::RectTransform& target,
                   std::function<void(float)> onComplete) {
    Stop();
    pr::RectTransform* rect = _parts.myRect.Get();
    if (!rect) return;
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(startPosition);
    // A finished run leaves the ball at scale zero, so a replay must reset it before the swollen
    // size is worked out: 1 times the default 1.2 gives 1.2.
    rect->SetLocalScale(pr::Vector3::One());
    rect->GetGameObject().SetActive(true);
    pr::Vector3 swollen = rect->LocalScale() * _parts.scaleUpMultiplier;
    float duration = _parts.timeFreezeDuration;
    pr::Ref<pr::RectTransform> ball(*rect);
    _animationSequence = pr::Tweens::Sequence();
    // The canvas places a rectangle by its anchored position, so that is what flies.
    pr::Vector2 destination = startPosition + PlaneOffset(*rect, rect->Position(), target.Position());
    _animationSequence
        .Append(pr::Tweens::To([ball] { return ball ? ball->AnchoredPosition() : pr::Vector2(); },
                               [ball](pr::Vector2 p) {
                                   if (pr::RectTransform* live = ball.Get()) live->SetAnchoredPosition(p);
                               },
                               destination, _parts.moveTime)
                    .SetEase(pr::Ease::InCubic))
        .Append(pr::Tweens::Scale(*rect, swollen, _parts.scaleUpTime))
        .Append(pr::Tweens::Scale(*rect, pr::Vector3::Zero(), _parts.scaleDownTime))
        .SetTarget(*rect);
    // Captures copies and a `Ref` rather than `this`, so the callback does not rely on the
    // component's members.
    _animationSequence.OnComplete([ball, duration, onComplete = std::move(onComplete)] {
        if (pr::RectTransform* live = ball.Get()) live->GetGameObject().SetActive(false);
        if (onComplete) onComplete(duration);
    });
}

void IceBall::OnDisable() { Stop(); }

void IceBall::Stop() {
    _animationSequence.Kill();
    if (pr::RectTransform* rect = _parts.myRect.Get()) pr::Tweens::Kill(rect);
}
