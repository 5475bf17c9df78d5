#pragma once

#include "foundation/utilities/events/Event.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/RectTransform.h"

/// One flying copy of a booster icon: after its delay it flies into the booster's button, hides,
/// waits for the button's bump and reports that it is done.
class UITutorialFlyingElement : public pr::Component {
public:
    /// Seconds of the button's bump after the arrival (up and back).
    static constexpr float BumpDuration = 0.1f;

    explicit UITutorialFlyingElement(pr::Ref<pr::RectTransform> myRect, float flyDuration = 0.5f)
        : _flyDuration(flyDuration), _myRect(std::move(myRect)) {}

    /// Starts the flight to the centre of `animationTarget` (world units) after `delay` seconds.
    void Start(float delay, const pr::Rect& animationTarget);
    void StopTween();
    /// Stops the flight and destroys the element.
    void Dispose();

    Event<UITutorialFlyingElement&> OnFlyComplete;

private:
    void Finish();

    float _flyDuration;
    pr::Ref<pr::RectTransform> _myRect;
    pr::SequenceHandle sequence;
};
