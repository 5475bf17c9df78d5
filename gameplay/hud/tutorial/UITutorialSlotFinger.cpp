/*
 * Poses the finger over a slot from the clock alone: each frame computes height and scale directly
 * from the time, with no state carried over. The same time and speed go to the outline's material,
 * which keeps the two in step. Initialize must run after each disable, since disabling drops the
 * slot and Evaluate then does nothing.
 */
#include "gameplay/hud/tutorial/UITutorialSlotFinger.h"

#include "gameplay/hud/tutorial/TutorialScreenPoint.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <cmath>

pr::Vector2 UITutorialSlotFinger::CalculateScreenPosition(pr::Vector3 world) const {
    return TutorialScreenPoint(_cam.Get(), _scale, world);
}

void UITutorialSlotFinger::Initialize(PinSlot& slot, TutorialOutline* outline, pr::CameraComponent* cam,
                                      float scale) {
    _slot = pr::Ref<PinSlot>(slot);
    _cam = pr::Ref<pr::CameraComponent>(cam);
    _outline = pr::Ref<TutorialOutline>(outline);
    _scale = scale;
    // Projected once, so the bounce stays around this point until the next Initialize.
    _initialAnchoredPosition = CalculateScreenPosition(slot.GetTransform().Position());
    _offsetAnchoredPosition = _initialAnchoredPosition + pr::Vector2{0, BounceHeight};
    if (pr::RectTransform* rect = _myRect.Get()) {
        rect->SetAnchoredPosition(_initialAnchoredPosition);
        rect->SetLocalScale({1, 1, 1});
    }
    if (pr::Material* material = _outline ? _outline->Material() : nullptr)
        material->SetFloat(TutorialOutline::BounceSpeedProperty, _speed);
}

void UITutorialSlotFinger::Update() { Evaluate(static_cast<float>(pr::Time::GameTime())); }

void UITutorialSlotFinger::Evaluate(float time) {
    if (!_slot) return;
    // The absolute cosine swings between 0 and 1. At time 0 it is 1, the finger 50 units up at
    // full scale; at speed 1 it is back on the slot after about 1.57 seconds.
    const float v = std::min(std::abs(std::cos(time * _speed)), 1.0f);
    const float scale = 1 + v * (_maxScale - 1);
    if (pr::RectTransform* rect = _myRect.Get()) {
        rect->SetLocalScale({scale, scale, scale});
        rect->SetAnchoredPosition(_initialAnchoredPosition +
                                  (_offsetAnchoredPosition - _initialAnchoredPosition) * v);
    }
    if (pr::Material* material = _outline ? _outline->Material() : nullptr)
        material->SetFloat(TutorialOutline::TimerProperty, time);
}

void UITutorialSlotFinger::OnDisable() {
    _slot.Reset();
    _cam.Reset();
    _outline.Reset();
    _scale = 0;
}
