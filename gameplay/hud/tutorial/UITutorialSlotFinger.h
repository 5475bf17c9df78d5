#pragma once

#include "gameplay/hud/tutorial/TutorialOutline.h"
#include "gameplay/slots/PinSlot.h"
#include "platform/math/Vector2.h"
#include "platform/render/CameraComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

#include <memory>

/// The second finger of the pin tutorial: once the pin is lifted it bounces over the target
/// slot in step with the slot outline's pulse.
class UITutorialSlotFinger : public pr::Component {
public:
    static constexpr float BounceHeight = 50;

    UITutorialSlotFinger(pr::Ref<pr::RectTransform> myRect, float speed = 1, float maxScale = 1)
        : _speed(speed), _maxScale(maxScale), _myRect(std::move(myRect)) {}

    /// `outline` is the slot's outline, whose material takes the pulse's clock and speed.
    void Initialize(PinSlot& slot, TutorialOutline* outline, pr::CameraComponent* cam, float scale);
    /// The pose at `time` seconds; the frame update passes the scaled time since start.
    void Evaluate(float time);
    pr::Vector2 CalculateScreenPosition(pr::Vector3 world) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float _speed;
    float _maxScale;
    pr::Ref<pr::RectTransform> _myRect;
    pr::Ref<PinSlot> _slot;
    pr::Ref<TutorialOutline> _outline;
    pr::Ref<pr::CameraComponent> _cam;
    float _scale = 0;
    pr::Vector2 _initialAnchoredPosition;
    pr::Vector2 _offsetAnchoredPosition;
};
