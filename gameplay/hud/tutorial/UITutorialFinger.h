#pragma once

#include "gameplay/pins/RopePin.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/CameraComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"

/// The finger of the pin tutorial: it fades in on the pin, flies along a curve to the target slot,
/// fades out there and starts again from wherever the pin is, every frame advancing one phase.
class UITutorialFinger : public pr::Component {
public:
    struct Settings {
        /// Height profile of the flight over 0..1.
        pr::AnimationCurve verticalCurve;
        float jumpHeigth = 200;
        float flyTimeToSlot = 5;
        float pinDelay = 1;
        float slotDelay = 1;
        float cycleDelay = 1;
        float fadeMaxScale = 1.2f;
        float fadeTime = 1;
    };

    UITutorialFinger(Settings settings, pr::Ref<pr::RectTransform> myRect, pr::Ref<pr::UIImage> fingerImage)
        : _settings(std::move(settings)), _myRect(std::move(myRect)), _fingerImage(std::move(fingerImage)) {}

    void Initialize(RopePin& pin, pr::Transform& slot, pr::CameraComponent* cam, float scale);
    /// One phase step by `deltaTime`; the frame update calls it with the frame time.
    void Advance(float deltaTime);
    pr::Vector2 CalculateScreenPosition(pr::Vector3 world) const;
    bool IsInitialized() const { return _slot.IsAlive(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void StartCycle();
    void ApplyFade(float u, float fromScale, float toScale, const pr::Color& from, const pr::Color& to);
    static float FadeProgress(float timer, float fadeTime);

    Settings _settings;
    pr::Ref<pr::RectTransform> _myRect;
    pr::Ref<pr::UIImage> _fingerImage;
    pr::Ref<RopePin> _pin;
    pr::Ref<pr::Transform> _slot;
    pr::Ref<pr::CameraComponent> _cam;
    float _scale = 0;
    float _pinFadeTimer = 0, _slotFadeTimer = 0, _pinDelayTimer = 0, _slotDelayTimer = 0,
          _cycleDelayTimer = 0, _flyTimer = 0;
    pr::Color _initialColor, _fadeColor;
    pr::Vector2 _initialPosition;
};
