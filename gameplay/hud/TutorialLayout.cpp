/*
 * Builds the object trees of two tutorial overlays under the game screen: one with two pointing
 * fingers, one with an arrow and three flying boosters. Each builder creates the objects, adds the
 * components that work on them with refs to their rects, and hands those components to the screen
 * component on the overlay's root. The roots, fingers, arrow and flyers are left inactive, so a
 * finished overlay stays hidden until it is switched on.
 */
#include "gameplay/hud/GameScreenLayoutParts.h"
#include "gameplay/hud/GameScreenSprites.h"
#include "gameplay/hud/HudLayoutKit.h"
#include "gameplay/hud/tutorial/UITutorialArrow.h"
#include "gameplay/hud/tutorial/UITutorialFinger.h"
#include "gameplay/hud/tutorial/UITutorialFlyingBooster.h"
#include "gameplay/hud/tutorial/UITutorialFlyingElement.h"
#include "gameplay/hud/tutorial/UITutorialSlotFinger.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

#include <string>

namespace {

using pr::Color;
using pr::GameObject;
using pr::Transform;
using pr::Vector2;
namespace Kit = HudLayoutKit;

constexpr Vector2 kFingerSize{92, 92};
/// The finger's tip (top of the sprite, a little left of its middle) touches the point it shows.
constexpr Vector2 kFingerTip{0.47f, 0.95f};
constexpr Vector2 kFlyingIconSize{64, 64};
constexpr float kFlyerBox = 100;

// The tip is passed as the pivot, so the finger's anchored position is the very point it touches.
// On the 92 by 92 sprite that pivot lies about 43 units from the left and 87 from the bottom. The
// anchors sit in the parent's lower-left corner, as HudRects::AnchoredPositionAt expects.
GameObject& Finger(const std::string& name, Transform& parent) {
    GameObject& finger =
        pr::UIBuilder::CreateRect(name, parent, {0, 0}, {0, 0}, kFingerTip, {0, 0}, kFingerSize);
    Kit::Image(finger, Color::White(), std::string(GameScreenSprites::Finger));
    finger.SetActive(false);
    return finger;
}

/// A hump: the finger rises over the board on its way and comes down on the slot.
pr::AnimationCurve FlightCurve() { return {"height", {{0, 0}, {0.5f, 1}, {1, 0}}}; }

// The component gets a factory instead of finished icons: each call of `element` builds one more
// icon inside the box it is given. The sprite name and colour are captured by copy because the
// factory is moved into the component and can run after this function has returned.
pr::Ref<UITutorialFlyingBooster> Flyer(const std::string& name, Transform& parent, std::string sprite,
                                       const Color& color) {
    // The icons leave from the middle of the screen.
    GameObject& flyer = Kit::Place(name, parent, {0.5f, 0.5f}, {}, {kFlyerBox, kFlyerBox});
    auto element = [sprite, color](pr::RectTransform& box) -> UITutorialFlyingElement& {
        // Anchored at the lower-left corner with an offset of 50, 50, the 64-unit icon sits in the
        // middle of a 100-unit box.
        GameObject& icon = pr::UIBuilder::CreateRect("FlyingIcon", box, {0, 0}, {0, 0}, {0.5f, 0.5f},
                                                     {kFlyerBox / 2, kFlyerBox / 2}, kFlyingIconSize);
        // The coloured circle is the backing. The booster's sprite lies on it at 44 units, which
        // leaves a rim of (64 - 44) / 2 = 10 on each side.
        Kit::Image(icon, color, "circle");
        Kit::Image(Kit::Place("Icon", icon.GetTransform(), {0.5f, 0.5f}, {}, {44, 44}), Color::White(),
                   sprite);
        return icon.AddComponent<UITutorialFlyingElement>(pr::Ref<pr::RectTransform>(Kit::RectOf(icon)));
    };
    auto& component = flyer.AddComponent<UITutorialFlyingBooster>(
        pr::Ref<pr::RectTransform>(Kit::RectOf(flyer)), std::move(element));
    flyer.SetActive(false);
    return pr::Ref<UITutorialFlyingBooster>(component);
}

} // namespace

namespace GameScreenLayoutParts {

pr::Ref<UIPinTutorialScreen> BuildPinTutorial(Transform& screen) {
    GameObject& tutorial = pr::UIBuilder::CreateStretched("PinTutorial", screen);
    GameObject& finger = Finger("Finger", tutorial.GetTransform());
    UITutorialFinger::Settings settings;
    settings.verticalCurve = FlightCurve();
    auto& fingerComponent = finger.AddComponent<UITutorialFinger>(
        std::move(settings), pr::Ref<pr::RectTransform>(Kit::RectOf(finger)),
        pr::Ref<pr::UIImage>(finger.GetComponent<pr::UIImage>()));
    GameObject& slotFinger = Finger("SlotFinger", tutorial.GetTransform());
    auto& slotComponent =
        slotFinger.AddComponent<UITutorialSlotFinger>(pr::Ref<pr::RectTransform>(Kit::RectOf(slotFinger)));
    auto& pinTutorial = tutorial.AddComponent<UIPinTutorialScreen>(
        pr::Ref<UITutorialFinger>(fingerComponent), pr::Ref<UITutorialSlotFinger>(slotComponent));
    tutorial.SetActive(false);
    return pr::Ref<UIPinTutorialScreen>(pinTutorial);
}

pr::Ref<UIBoosterTutorialScreen> BuildBoosterTutorial(Transform& screen) {
    GameObject& tutorial = pr::UIBuilder::CreateStretched("BoosterTutorial", screen);
    // The pivot is the middle of the bottom edge, so the arrow stands on the point it is placed
    // at. The picture is a stretched child, which gives the component a second rect it can change
    // without touching that point.
    GameObject& arrow = pr::UIBuilder::CreateRect("Arrow", tutorial.GetTransform(), {0, 0}, {0, 0}, {0.5f, 0},
                                                  {0, 0}, {70, 90});
    GameObject& arrowImage = pr::UIBuilder::CreateStretched("Image", arrow.GetTransform());
    Kit::Image(arrowImage, Kit::kGold, std::string(GameScreenSprites::Arrow));
    auto& arrowComponent = arrow.AddComponent<UITutorialArrow>(
        pr::Ref<pr::RectTransform>(Kit::RectOf(arrow)), pr::Ref<pr::RectTransform>(Kit::RectOf(arrowImage)));
    arrow.SetActive(false);
    UIBoosterTutorialScreen::Parts parts;
    parts.tutorialArrow = pr::Ref<UITutorialArrow>(arrowComponent);
    parts.flyingScissors = Flyer("FlyingScissors", tutorial.GetTransform(),
                                 std::string(GameScreenSprites::Scissors), {1, 0.6f, 0.2f});
    parts.flyingFan = Flyer("FlyingFan", tutorial.GetTransform(), std::string(GameScreenSprites::Fan),
                            {0.62f, 0.42f, 0.95f});
    parts.flyingFreeze =
        Flyer("FlyingFreeze", tutorial.GetTransform(), std::string(GameScreenSprites::Snowflake), Kit::kIce);
    auto& boosterTutorial = tutorial.AddComponent<UIBoosterTutorialScreen>(std::move(parts));
    tutorial.SetActive(false);
    return pr::Ref<UIBoosterTutorialScreen>(boosterTutorial);
}

} // namespace GameScreenLayoutParts
