/*
 * Bundles the arrow and one flyer per supported booster behind a single screen object. Initialize
 * starts them and Hide switches the object off, which also hides them through OnDisable, so each
 * new showing needs Initialize as well as Show.
 */
#pragma once

#include "gameplay/hud/tutorial/UITutorialArrow.h"
#include "gameplay/hud/tutorial/UITutorialFlyingBooster.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>

/// The booster introduction: an arrow over the booster's button and copies of its icon flying in.
class UIBoosterTutorialScreen : public pr::Component {
public:
    struct Parts {
        pr::Ref<UITutorialArrow> tutorialArrow;
        // Passed unchanged, with the delay below, to whichever flyer is chosen.
        int flyingElementsCount = 5;
        float delayBetweenElements = 0.1f;
        pr::Ref<UITutorialFlyingBooster> flyingScissors;
        pr::Ref<UITutorialFlyingBooster> flyingFan;
        pr::Ref<UITutorialFlyingBooster> flyingFreeze;
    };

    explicit UIBoosterTutorialScreen(Parts parts) : _parts(std::move(parts)) {}

    void Initialize(const pr::Ref<pr::RectTransform>& arrowTarget,
                    const pr::Ref<pr::RectTransform>& animationTarget, const std::string& boosterId,
                    std::function<void()> onAnimationsComplete);
    void PointTutorialArrowAtUIElement(const pr::Ref<pr::RectTransform>& arrowTarget);
    void PrepareFlyingBoosterEffect(const pr::Ref<pr::RectTransform>& animationTarget,
                                    const std::string& boosterId, std::function<void()> onAnimationsComplete);
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    // Also false after Show() while a parent object is inactive.
    bool IsShown() const { return GetGameObject().ActiveInHierarchy(); }

protected:
    void OnDisable() override;

private:
    // Null for an id without a flyer, and also when the matching reference is not set.
    UITutorialFlyingBooster* FlyerOf(const std::string& boosterId) const;

    Parts _parts;
};
