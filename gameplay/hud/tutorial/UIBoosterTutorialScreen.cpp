/*
 * Starts the two halves of the booster introduction: Initialize aims the arrow at one rectangle
 * and hands the other to the flyer for the booster id. The two are independent, so a missing arrow
 * or arrow target does not stop the flight. OnDisable hides whatever was started.
 */
#include "gameplay/hud/tutorial/UIBoosterTutorialScreen.h"

#include "gameplay/boosters/BoosterId.h"
#include "platform/scene/GameObject.h"

void UIBoosterTutorialScreen::Initialize(const pr::Ref<pr::RectTransform>& arrowTarget,
                                         const pr::Ref<pr::RectTransform>& animationTarget,
                                         const std::string& boosterId,
                                         std::function<void()> onAnimationsComplete) {
    PointTutorialArrowAtUIElement(arrowTarget);
    PrepareFlyingBoosterEffect(animationTarget, boosterId, std::move(onAnimationsComplete));
}

void UIBoosterTutorialScreen::PointTutorialArrowAtUIElement(const pr::Ref<pr::RectTransform>& arrowTarget) {
    UITutorialArrow* arrow = _parts.tutorialArrow.Get();
    const pr::RectTransform* target = arrowTarget.Get();
    if (!arrow || !target) return;
    // The rectangle is read once, so a target that moves later needs a new call.
    arrow->Point(target->WorldRect());
    arrow->GetGameObject().SetActive(true);
}

UITutorialFlyingBooster* UIBoosterTutorialScreen::FlyerOf(const std::string& boosterId) const {
    if (boosterId == BoosterId::BoosterCut) return _parts.flyingScissors.Get();
    if (boosterId == BoosterId::BoosterShuffle) return _parts.flyingFan.Get();
    if (boosterId == BoosterId::BoosterFreezeTime) return _parts.flyingFreeze.Get();
    return nullptr;
}

void UIBoosterTutorialScreen::PrepareFlyingBoosterEffect(const pr::Ref<pr::RectTransform>& animationTarget,
                                                         const std::string& boosterId,
                                                         std::function<void()> onAnimationsComplete) {
    UITutorialFlyingBooster* flyer = FlyerOf(boosterId);
    // An id that FlyerOf does not know ends here: nothing flies and onAnimationsComplete is not
    // called.
    if (!flyer) return;
    flyer->GetGameObject().SetActive(true);
    flyer->Prepare(_parts.flyingElementsCount, _parts.delayBetweenElements, animationTarget,
                   std::move(onAnimationsComplete));
}

void UIBoosterTutorialScreen::OnDisable() {
    if (UITutorialArrow* arrow = _parts.tutorialArrow.Get()) arrow->GetGameObject().SetActive(false);
    // All three are hidden because the screen does not remember which one it started.
    for (const pr::Ref<UITutorialFlyingBooster>& flyer :
         {_parts.flyingScissors, _parts.flyingFan, _parts.flyingFreeze})
        if (UITutorialFlyingBooster* live = flyer.Get()) live->GetGameObject().SetActive(false);
}
