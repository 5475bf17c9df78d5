#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

/// One flying copy of a booster icon: after its delay it flies into the booster's icon, hides,
/// bumps the icon (up and back) and reports that it is done.
class UITutorialFlyingElement : public pr::Component {
public:
    /// Seconds of the button's bump after the arrival (up and back).
    static constexpr float BumpDuration = 0.1f;
    /// The icon's scale at the top of the bump.
    static constexpr float BumpScale = 1.1f;

    explicit UITutorialFlyingElement(pr::Ref<pr::RectTransform> myRect, float flyDuration = 0.5f)
        : _flyDuration(flyDuration), _myRect(std::move(myRect)) {}

    /// Starts the flight to the centre of `animationTarget` after `delay` seconds; nothing without one.
    void Start(float delay, const pr::Ref<pr::RectTransform>& animationTarget);
    void StopTween();
    /// Stops the flight and destroys the element.
    void Dispose();

    Event<UITutorialFlyingElement&> OnFlyComplete;

private:
    void Finish();
    static pr::TweenHandle ScaleTween(const pr::Ref<pr::RectTransform>& target, float scale);

    float _flyDuration;
    pr::Ref<pr::RectTransform> _myRect;
    pr::SequenceHandle sequence;
};
