#pragma once

#include "gameplay/field/TutorialGameFieldManager.h"
#include "gameplay/hud/tutorial/TutorialOutline.h"
#include "gameplay/hud/tutorial/UITutorialFinger.h"
#include "gameplay/hud/tutorial/UITutorialSlotFinger.h"
#include "platform/render/CameraComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

/// The pin tutorial of a tutorial level: the one movable pin outlined with a finger flying from it
/// to the target slot; once the pin is lifted the slot is outlined under a bouncing finger; every
/// free-rope pass starts the hint over from the pin, and the last rope ends it.
class UIPinTutorialScreen : public pr::Component {
public:
    UIPinTutorialScreen(pr::Ref<UITutorialFinger> finger, pr::Ref<UITutorialSlotFinger> slotFinger)
        : _finger(std::move(finger)), _slotFinger(std::move(slotFinger)) {}

    void Initialize(TutorialGameFieldManager& gameFieldManager, pr::CameraComponent* cam, float scale);
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    bool IsListening() const { return _gameFieldManager.IsAlive(); }

protected:
    void OnDisable() override;

private:
    void OnPinMoveStart(RopePin& pin);
    void OnFreeRopesCheckComplete();
    void OnAllRopesRemoved();
    void ShowFingerAtPin();
    void Unsubscribe();
    static void SetOutline(const pr::Ref<TutorialOutline>& outline, bool isActive);
    static void ShowObject(pr::Component* component, bool isShown);

    pr::Ref<UITutorialFinger> _finger;
    pr::Ref<UITutorialSlotFinger> _slotFinger;
    pr::Ref<pr::CameraComponent> _cam;
    float _canvasScaleFactor = 0;
    pr::Ref<RopePin> _pin;
    pr::Ref<TutorialOutline> _pinTutorialOutline;
    pr::Ref<PinSlot> _slot;
    pr::Ref<TutorialOutline> _slotTutorialOutline;
    pr::Ref<TutorialGameFieldManager> _gameFieldManager;
};
