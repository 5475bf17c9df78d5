#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/NamedEventListeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <string_view>

/// The scissors of the cut: they fly to the middle of the cut segment, cut there, and when their
/// animation ends they report it and destroy themselves.
class Scissors : public pr::Component {
public:
    /// The animation event at the end of the cutting animation.
    static constexpr std::string_view CompleteEvent = "Compleate";
    /// Flight to the cut point, and the blade's turn in its second half.
    static constexpr float FlyTime = 67.0f / 60.0f;
    static constexpr float BladeTurnDelay = 0.55833334f;
    static constexpr float BladeTurnTime = 0.55833334f;

    /// The scissors' authored parts.
    struct Parts {
        pr::Ref<pr::Transform> p0;
        pr::Ref<pr::AnimatorComponent> animator;
        float k = 1;
    };

    explicit Scissors(Parts parts)
        : _p0(std::move(parts.p0)), _animator(std::move(parts.animator)), _k(parts.k) {}

    /// The camera whose height and aspect size the blade.
    void SetCamera(pr::CameraComponent& camera) { cam = pr::Ref<pr::CameraComponent>(camera); }
    /// Flies to the middle of p1-p2, runs `cut` on arrival and keeps `complete` for the end.
    void PlayFlyAnimation2(pr::Vector3 p1, pr::Vector3 p2, std::function<void()> cut,
                           std::function<void()> complete);
    /// The end of the cutting animation.
    void Compleate();

    pr::Transform* Blade() const { return _p0.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::function<void()> onComplete;
    pr::Ref<pr::Transform> _p0;
    pr::Ref<pr::AnimatorComponent> _animator;
    pr::Ref<pr::CameraComponent> cam;
    float _k;
    pr::NamedEventListeners::Id _completeListener = 0;
    pr::TweenHandle _moveTween;
    pr::TweenHandle _bladeTween;
};
