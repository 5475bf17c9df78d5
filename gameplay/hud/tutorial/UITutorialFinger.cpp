/*
 * Plays a looping hint as a chain of countdown timers. Initialize stores the pin, the slot and the
 * camera and starts a cycle, which refills the timers; each frame Advance then runs down the first
 * one still above zero. When all have run out, the next cycle reads the pin's position again.
 * Disabling drops the references, so Initialize is needed before the finger moves again.
 */
#include "gameplay/hud/tutorial/UITutorialFinger.h"

#include "gameplay/hud/tutorial/TutorialScreenPoint.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

pr::Vector2 UITutorialFinger::CalculateScreenPosition(pr::Vector3 world) const {
    return TutorialScreenPoint(_cam.Get(), _scale, world);
}

void UITutorialFinger::Initialize(RopePin& pin, pr::Transform& slot, pr::CameraComponent* cam, float scale) {
    _pin = pr::Ref<RopePin>(pin);
    _slot = pr::Ref<pr::Transform>(slot);
    _cam = pr::Ref<pr::CameraComponent>(cam);
    _scale = scale;
    // Only the hue is taken from the image; alpha is set to 1 and 0 below, so initializing in the
    // middle of a fade doesn't keep a half-transparent colour.
    pr::Color color = _fingerImage ? _fingerImage->GetColor() : pr::Color::White();
    _initialColor = color;
    _initialColor.a = 1;
    _fadeColor = color;
    _fadeColor.a = 0;
    StartCycle();
}

void UITutorialFinger::StartCycle() {
    RopePin* pin = _pin.Get();
    _initialPosition = pin ? CalculateScreenPosition(pin->GetTransform().Position()) : pr::Vector2{};
    if (pr::RectTransform* rect = _myRect.Get()) rect->SetAnchoredPosition(_initialPosition);
    _pinFadeTimer = _slotFadeTimer = _settings.fadeTime;
    // Progress 0 snaps the finger to its enlarged, fully transparent state before the first fade
    // step.
    ApplyFade(0, _settings.fadeMaxScale, _settings.fadeMaxScale, _fadeColor, _fadeColor);
    _pinDelayTimer = _settings.pinDelay;
    _slotDelayTimer = _settings.slotDelay;
    _cycleDelayTimer = _settings.cycleDelay;
    _flyTimer = _settings.flyTimeToSlot;
}

float UITutorialFinger::FadeProgress(float timer, float fadeTime) {
    // A timer of 0.25 out of 1 gives 0.75. The last step can push the timer below zero, which the
    // clamp turns into 1, and a zero fade time counts as finished instead of dividing by it.
    return fadeTime > 0 ? std::clamp(1 - timer / fadeTime, 0.0f, 1.0f) : 1.0f;
}

void UITutorialFinger::ApplyFade(float u, float fromScale, float toScale, const pr::Color& from,
                                 const pr::Color& to) {
    const float scale = fromScale + u * (toScale - fromScale);
    if (pr::RectTransform* rect = _myRect.Get()) rect->SetLocalScale({scale, scale, scale});
    if (pr::UIImage* image = _fingerImage.Get()) image->SetColor(pr::Color::Lerp(from, to, u));
}

void UITutorialFinger::Update() { Advance(pr::Time::DeltaTime()); }

// The order of the branches is the order of the phases. With the default settings a cycle takes
// about 1 + 1 + 5 + 1 + 1 + 1 = 10 seconds; time left over in a frame isn't passed on to the next
// phase.
void UITutorialFinger::Advance(float dt) {
    if (!_slot) return;
    if (_pinFadeTimer > 0) {
        _pinFadeTimer -= dt;
        ApplyFade(FadeProgress(_pinFadeTimer, _settings.fadeTime), _settings.fadeMaxScale, 1, _fadeColor,
                  _initialColor);
    } else if (_pinDelayTimer > 0) {
        _pinDelayTimer -= dt;
    } else if (_flyTimer > 0) {
        // The slot is projected anew each frame, so the flight follows a moving camera or slot,
        // while its start stays where the cycle began.
        const pr::Vector2 slot = CalculateScreenPosition(_slot->Position());
        const float u = _settings.flyTimeToSlot > 0 ? 1 - _flyTimer / _settings.flyTimeToSlot : 1;
        const float height = _settings.verticalCurve.Evaluate(u) * _settings.jumpHeigth;
        const float t = std::clamp(u, 0.0f, 1.0f);
        pr::Vector2 position = _initialPosition + (slot - _initialPosition) * t;
        position.y += height;
        if (pr::RectTransform* rect = _myRect.Get()) rect->SetAnchoredPosition(position);
        _flyTimer -= dt;
    } else if (_slotDelayTimer > 0) {
        _slotDelayTimer -= dt;
    } else if (_slotFadeTimer > 0) {
        _slotFadeTimer -= dt;
        ApplyFade(FadeProgress(_slotFadeTimer, _settings.fadeTime), 1, _settings.fadeMaxScale, _initialColor,
                  _fadeColor);
    } else if (_cycleDelayTimer > 0) {
        _cycleDelayTimer -= dt;
    } else {
        StartCycle();
    }
}

void UITutorialFinger::OnDisable() {
    _pin.Reset();
    _slot.Reset();
    _cam.Reset();
    _scale = 0;
    _pinFadeTimer = _slotFadeTimer = _pinDelayTimer = _slotDelayTimer = _cycleDelayTimer = _flyTimer = 0;
}
