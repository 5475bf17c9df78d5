#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/world/RigidbodyComponent.h"

#include <functional>
#include <optional>

/// A movable pin's tweens, all moved in the fixed step: the lift, the insert, the collapse flight
/// into another pin and the bounce that makes it vanish.
class PinDotweenAnimationsComponent : public pr::Component {
public:
    /// The authored sizes and timings.
    struct Settings {
        float moveUpDistance = 0.5f;
        float moveUpTime = 0.3f;
        float moveDownTime = 0.3f;
        float collapseMoveTime = 0.3f;
        float verticalOffset = 0.17f;
        float bounceUpScale = 1.1f;
        float bounceUpTime = 0.2f;
        float bounceDownTime = 0.2f;
    };
    using UpdateCallback = std::function<void(float deltaTime, float animationTime)>;

    PinDotweenAnimationsComponent(pr::Ref<pr::RigidbodyComponent> rb, Settings settings)
        : _rb(std::move(rb)), _settings(settings) {}

    /// A lift tween, an insert tween, a collapse or a bounce is held (collapse and bounce stay held
    /// once complete).
    bool IsAnimating() const;
    float CollapseMoveTime() const { return _settings.collapseMoveTime; }
    /// While a collapse is held: the body's rotation when it began, and the side it turns to
    /// (+1 towards +x, -1 towards -x).
    const std::optional<pr::Quaternion>& CollapseStartRotation() const { return _collapseStart; }
    float CollapseSide() const { return _collapseSide; }

    /// Lifts the body kinematically to the finger's x and z at the lift height.
    void PlayMoveUpAnimation(pr::Vector3 fingerPosition, std::function<void()> onComplete);
    void PlayInsertAnimation(pr::Vector3 positionToInsert, std::function<void()> onComplete);
    /// Flies the body into `targetPosition` turning over, calling `onUpdate` every step.
    void PlayPinCollapseAnimation(pr::Vector3 targetPosition, UpdateCallback onUpdate,
                                  std::function<void()> onComplete);
    /// Swells the pin and shrinks it to nothing.
    void PlayPinBounceAnimation(std::function<void()> onComplete);
    void StopMoveVerticallyTween();
    void StopCollapseTween();
    void StopBounceTween();
    void Dispose();

private:
    pr::TweenHandle MoveBody(pr::RigidbodyComponent& body, pr::Vector3 target, float duration);

    pr::Ref<pr::RigidbodyComponent> _rb;
    Settings _settings;
    pr::TweenHandle _moveTween;
    pr::SequenceHandle _collapseTween;
    pr::SequenceHandle _bounceTween;
    std::optional<pr::Quaternion> _collapseStart;
    float _collapseSide = 1;
};
