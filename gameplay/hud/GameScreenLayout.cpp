/*
 * Builds the in-level screen in code as a tree of objects and hands references to its pieces to
 * the components that run it. Build makes the root canvas and the hidden screen object, and
 * BuildContent fills that object from the lowest layer upwards. The helpers create their objects
 * first and add the controlling component last, once everything it refers to exists. The countdown
 * is built before the overlays, which need its rectangle. UIBoosterController and
 * UITutorialController come at the very end because they link pieces from several helpers.
 */
#include "gameplay/hud/GameScreenLayout.h"

#include "foundation/ui/widgets/UIButtonScalable.h"
#include "gameplay/hud/AnimatorCurveBinding.h"
#include "gameplay/hud/GameScreenLayoutParts.h"
#include "gameplay/hud/HudLayoutKit.h"
#include "gameplay/hud/UIGameScreen.h"
#include "gameplay/hud/booster/UIBoosterController.h"
#include "gameplay/hud/booster/UIWidgetGameBoostersCustom.h"
#include "gameplay/hud/timer/UILevelTimerController.h"
#include "gameplay/hud/timer/UIWidgetLevel.h"
#include "gameplay/hud/tutorial/UITutorialController.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

#include <memory>

namespace {

using pr::Color;
using pr::GameObject;
using pr::Transform;
using pr::Vector2;
namespace Kit = HudLayoutKit;

constexpr float kHeaderHeight = 120;
constexpr float kBarHeight = 150;
constexpr float kEntrySize = 112;
// With 112-unit entries, three of them and two gaps take 3 * 112 + 2 * 42 = 420 of the 540
// reference width.
constexpr float kEntrySpacing = 42;
constexpr Color kHeaderBand{0.1f, 0.14f, 0.3f, 0.82f};
constexpr Color kTimerPlate{0.07f, 0.09f, 0.2f, 0.92f};
// Shared by the glow behind the timer and the full tint of the clock icon, so both pulse in the
// same red.
constexpr Color kLowTime{1, 0.25f, 0.25f};
constexpr Color kEntryPlate{0.23f, 0.42f, 0.9f};
constexpr Color kCountBadge{0.93f, 0.22f, 0.3f};
constexpr Color kBuyBadge{0.25f, 0.75f, 0.35f};

// The first and last keys of each curve are equal, so the 0.9 second loop restarts without a jump.
// The curve names must match the ones BuildTimer binds, or their values reach no image.
std::shared_ptr<const pr::AnimatorController> RedGlowAnimation() {
    auto controller = std::make_shared<pr::AnimatorController>();
    controller->AddState({.name = "Idle", .length = 0.1f});
    controller->AddState({.name = "Glow",
                          .length = 0.9f,
                          .loop = true,
                          .curves = {{"alpha", {{0, 0.25f}, {0.45f, 0.9f}, {0.9f, 0.25f}}},
                                     {"tint", {{0, 0.2f}, {0.45f, 1}, {0.9f, 0.2f}}}}});
    controller->AddTransition("", UILevelTimerController::PlayTrigger, "Glow");
    return controller;
}

// Both labels get an empty term, so Kit::Label adds no LocalizedText; the terms go to
// UIWidgetLevel together with the texts. The word takes the upper half of the 90-unit title and
// the number the lower 55 percent, so their rectangles overlap by 4.5 units.
void BuildTitle(Transform& header, const IInLevelEconomy& economy) {
    GameObject& title = Kit::Place("LevelTitle", header, {0, 0.5f}, {90, 0}, {150, 90});
    GameObject& word =
        pr::UIBuilder::CreateRect("Word", title.GetTransform(), {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {}, {});
    pr::Text& wordText = Kit::Label(word, "", 22, {0.75f, 0.82f, 1});
    GameObject& number =
        pr::UIBuilder::CreateRect("Number", title.GetTransform(), {0, 0}, {1, 0.55f}, {0.5f, 0.5f}, {}, {});
    pr::Text& numberText = Kit::Label(number, "", 38, Color::White(), true);
    title.AddComponent<UIWidgetLevel>(UIWidgetLevel::Parts{pr::Ref<pr::Text>(wordText), "hud_level",
                                                           pr::Ref<pr::Text>(numberText), "hud_level_number"},
                                      economy);
}

// Siblings are created back to front: glow, plate, then clock and texts. The glow, 330 by 170,
// reaches out from behind the 200 by 84 plate. The returned controller is also what BuildContent
// asks for the countdown's rectangle.
UILevelTimerController& BuildTimer(Transform& header) {
    GameObject& timer = Kit::Place("Timer", header, {0.5f, 0.5f}, {0, 0}, {200, 84});
    GameObject& glow = Kit::Place("RedGlow", timer.GetTransform(), {0.5f, 0.5f}, {0, 0}, {330, 170});
    pr::UIImage& redGlow = Kit::Image(glow, kLowTime.WithAlpha(0), "soft_circle");
    GameObject& plate = pr::UIBuilder::CreateStretched("Plate", timer.GetTransform());
    Kit::Image(plate, kTimerPlate);
    GameObject& clock = Kit::Place("Clock", timer.GetTransform(), {0, 0.5f}, {30, -6}, {34, 34});
    pr::UIImage& clockImage = Kit::Image(clock, Color::White(), "hud_ring");
    GameObject& label =
        pr::UIBuilder::CreateRect("Label", timer.GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 24});
    pr::Text& labelText = Kit::Label(label, "", 17, {0.7f, 0.78f, 1});
    // The negative size is taken off the stretched parent: 200 - 36 = 164 wide and 84 - 28 = 56
    // high. Shifted by 18 and -10, the digits start 36 units from the left, beside the clock, and
    // 24 below the top, under the label.
    GameObject& digits = pr::UIBuilder::CreateRect("Digits", timer.GetTransform(), {0, 0}, {1, 1},
                                                   {0.5f, 0.5f}, {18, -10}, {-36, -28});
    pr::Text& digitsText = Kit::Label(digits, "", 40, Color::White(), true);

    auto& animator = glow.AddComponent<pr::AnimatorComponent>(RedGlowAnimation());
    // Starts switched off while the glow image has alpha 0, so the timer is built without a red
    // light. The controller gets the animator through its parts.
    animator.SetEnabled(false);
    auto& curves = glow.AddComponent<AnimatorCurveBinding>(pr::Ref<pr::AnimatorComponent>(animator));
    // The lambdas hold these references by value, since the locals end with this function, and
    // test them before use in case an image is gone by the time a curve is applied.
    pr::Ref<pr::UIImage> glowRef(redGlow), clockRef(clockImage);
    curves.Bind("alpha", [glowRef](float alpha) {
        if (glowRef) glowRef->SetColor(glowRef->GetColor().WithAlpha(alpha));
    });
    // The curve value blends from white to kLowTime: at 0.2 green and blue are 1 - 0.2 * 0.75 =
    // 0.85, a faint pink, and at 1 they are 0.25.
    curves.Bind("tint", [clockRef](float amount) {
        if (clockRef) clockRef->SetColor(Color::Lerp(Color::White(), kLowTime, amount));
    });
    UILevelTimerController::Parts parts;
    parts.thisRect = pr::Ref<pr::RectTransform>(Kit::RectOf(timer));
    parts.timerText = pr::Ref<pr::Text>(digitsText);
    parts.timeTextStr = pr::Ref<pr::Text>(labelText);
    parts.localizedTextLevel = "hud_time";
    parts.animator = pr::Ref<pr::AnimatorComponent>(animator);
    parts.redGlow = glowRef;
    parts.redGlowPartTwo = clockRef;
    return timer.AddComponent<UILevelTimerController>(std::move(parts));
}

/// One booster button of the bar: plate, icon, count or buy badge, lock before its level, lock
/// look while the booster acts, glow while highlighted.
UIWidgetGameBoosterEntryCustom& BuildEntry(Transform& parent) {
    GameObject& entry = pr::UIBuilder::CreateCentered("BoosterEntry", parent, {kEntrySize, kEntrySize});
    auto& element = entry.AddComponent<pr::LayoutElement>();
    // The row in BuildBar controls its children's size on both axes and does not expand them, so
    // the preferred size set here is what keeps an entry at 112 by 112.
    element.SetPreferredSize(0, kEntrySize);
    element.SetPreferredSize(1, kEntrySize);
    pr::Canvas& canvas = entry.AddComponent<pr::Canvas>();
    UIWidgetGameBoosterEntryCustom::Parts parts;
    parts.myRect = pr::Ref<pr::RectTransform>(Kit::RectOf(entry));
    parts.canvas = pr::Ref<pr::Canvas>(canvas);
    // Created before the button so that it lies behind it. At 190 units it shows as a halo 39
    // units wide around the 112-unit plate.
    GameObject& glow = Kit::Place("Glow", entry.GetTransform(), {0.5f, 0.5f}, {}, {190, 190});
    Kit::Image(glow, Kit::kGold.WithAlpha(0.95f), "soft_circle");
    glow.SetActive(false);
    parts.glow = pr::Ref<GameObject>(glow);

    GameObject& button = pr::UIBuilder::CreateStretched("Button", entry.GetTransform());
    // The plate is the one image of the entry that takes taps. Icons, badges and texts above it
    // are made with raycasts off, so a tap on them still lands on the button.
    pr::UIImage& plate = Kit::Image(button, kEntryPlate, "circle", true);
    (void)plate;
    button.AddComponent<pr::Button>();
    parts.buttonBooster = pr::Ref<UIButtonDelayedClick>(button.AddComponent<UIButtonScalable>());

    // The available and locked contents fill the same button and both are left active here; the
    // widget receives both references to switch between them.
    GameObject& available = pr::UIBuilder::CreateStretched("Available", button.GetTransform());
    parts.contentAvailable = pr::Ref<GameObject>(available);
    GameObject& icon = Kit::Place("Icon", available.GetTransform(), {0.5f, 0.5f}, {}, {70, 70});
    parts.icon = pr::Ref<pr::UIImage>(Kit::Image(icon, Color::White()));
    // Created after the icon and before the grey lock-look icon, so it darkens the first and stays
    // under the second. Both extra pieces start hidden.
    GameObject& underlay = pr::UIBuilder::CreateStretched("InGameLockUnderlay", available.GetTransform());
    Kit::Image(underlay, {0, 0, 0, 0.55f}, "circle");
    underlay.SetActive(false);
    parts.goUnderlayInGameLock = pr::Ref<GameObject>(underlay);
    GameObject& lockedIcon =
        Kit::Place("InGameLockIcon", available.GetTransform(), {0.5f, 0.5f}, {}, {70, 70});
    parts.iconInGameLock = pr::Ref<pr::UIImage>(Kit::Image(lockedIcon, {0.55f, 0.58f, 0.65f}));
    lockedIcon.SetActive(false);

    // Centred 14 units inside the top right corner, the 42-unit badge sticks out 7 units past it.
    // The buy badge below has the same place and size, so only one of the two should show at a
    // time.
    GameObject& hasCount = Kit::Place("CountBadge", available.GetTransform(), {1, 1}, {-14, -14}, {42, 42});
    Kit::Image(hasCount, kCountBadge, "circle");
    GameObject& count = pr::UIBuilder::CreateStretched("Count", hasCount.GetTransform());
    parts.textCount = pr::Ref<pr::Text>(Kit::Label(count, "", 24, Color::White(), true));
    parts.contentHasCount = pr::Ref<GameObject>(hasCount);
    GameObject& noCount = Kit::Place("BuyBadge", available.GetTransform(), {1, 1}, {-14, -14}, {42, 42});
    Kit::Image(noCount, kBuyBadge, "circle");
    // The empty term keeps LocalizedText off this label, so the plus sign set by hand is not
    // replaced by a translation.
    Kit::Label(pr::UIBuilder::CreateStretched("Plus", noCount.GetTransform()), "", 32, Color::White(), true)
        .SetText("+");
    parts.contentNoCount = pr::Ref<GameObject>(noCount);

    GameObject& locked = pr::UIBuilder::CreateStretched("Locked", button.GetTransform());
    parts.contentLocked = pr::Ref<GameObject>(locked);
    Kit::Image(pr::UIBuilder::CreateStretched("Shade", locked.GetTransform()), {0.3f, 0.32f, 0.4f}, "circle");
    Kit::Image(Kit::Place("LockIcon", locked.GetTransform(), {0.5f, 0.5f}, {0, 16}, {46, 46}),
               {0.85f, 0.87f, 0.92f}, "hud_lock");
    Kit::Label(Kit::Place("Caption", locked.GetTransform(), {0.5f, 0.5f}, {0, -20}, {100, 20}),
               "hud_booster_locked", 15, {0.85f, 0.87f, 0.92f});
    // Only the number is handed to the widget; the caption above it is fixed text found by its
    // term.
    GameObject& levelNumber =
        Kit::Place("LevelNumber", locked.GetTransform(), {0.5f, 0.5f}, {0, -38}, {100, 22});
    parts.textAvailableFromLevelNumber =
        pr::Ref<pr::Text>(Kit::Label(levelNumber, "", 20, Color::White(), true));
    return entry.AddComponent<UIWidgetGameBoosterEntryCustom>(std::move(parts));
}

void BuildBar(Transform& screen, IInLevelEconomy& economy) {
    GameObject& bar =
        pr::UIBuilder::CreateRect("BoosterBar", screen, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight});
    Kit::Image(bar, kHeaderBand);
    GameObject& entries = pr::UIBuilder::CreateStretched("Entries", bar.GetTransform());
    auto& row = entries.AddComponent<pr::HorizontalLayoutGroup>();
    row.SetSpacing(kEntrySpacing);
    row.SetChildAlignment(pr::TextAnchor::MiddleCenter);
    row.SetChildControlSize(0, true);
    row.SetChildControlSize(1, true);
    row.SetChildForceExpand(0, false);
    row.SetChildForceExpand(1, false);
    // No entry is made here: the widget gets a factory and the row to put entries in. The lambda
    // captures nothing, so it can be kept after this function returns.
    bar.AddComponent<UIWidgetGameBoostersCustom>(
        [](Transform& parent) -> UIWidgetGameBoosterEntryCustom& { return BuildEntry(parent); },
        pr::Ref<Transform>(entries.GetTransform()), economy);
}

} // namespace

namespace GameScreenLayout {

GameScreenParts Build(IInLevelEconomy& economy) {
    pr::Canvas& canvas = pr::UIBuilder::CreateScaledCanvas(
        "GameScreenCanvas", {kReferenceWidth, kReferenceHeight}, kMatchWidthOrHeight, kSortingOrder);
    GameObject& root = canvas.GetGameObject();
    GameObject& screen = pr::UIBuilder::CreateStretched(UIGameScreen::ScreenId, root.GetTransform());
    // Switched off before components and children are added, so the whole tree is put together
    // while hidden.
    screen.SetActive(false);
    UIGameScreen& gameScreen = screen.AddComponent<UIGameScreen>();
    BuildContent(screen, canvas, economy);
    return {&root, &canvas, &gameScreen};
}

// The order of the calls is the stacking order, as later children of the screen lie over earlier
// ones. Moving a call changes what the overlays dim.
void BuildContent(GameObject& screen, pr::Canvas& canvas, IInLevelEconomy& economy) {
    Transform& parent = screen.GetTransform();
    GameObject& header =
        pr::UIBuilder::CreateRect("Header", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeaderHeight});
    Kit::Image(header, kHeaderBand);
    BuildTitle(header.GetTransform(), economy);
    UILevelTimerController& timer = BuildTimer(header.GetTransform());
    // The hint lies on the board, under the overlays that dim it.
    pr::Ref<UIPinTutorialScreen> pinTutorial = GameScreenLayoutParts::BuildPinTutorial(parent);
    GameScreenLayoutParts::Overlays overlays =
        GameScreenLayoutParts::BuildOverlays(parent, *timer.TimerRect());
    // Built after the overlays, so the booster bar lies above them, while the header, built
    // before, lies below.
    BuildBar(parent, economy);
    pr::Ref<UIBoosterTutorialScreen> boosterTutorial = GameScreenLayoutParts::BuildBoosterTutorial(parent);

    // The overlays come from GameScreenLayoutParts and the timer and header from this function;
    // this is the first point where all of them exist.
    UIBoosterController::Parts parts;
    parts.parentCanvas = pr::Ref<pr::Canvas>(canvas);
    parts.levelTimer = pr::Ref<UILevelTimerController>(timer);
    parts.levelTimerHeader = pr::Ref<pr::RectTransform>(Kit::RectOf(header));
    parts.cutRopeScreen = overlays.cutRope;
    parts.shuffleScreen = overlays.shuffle;
    parts.timeFreezeScreen = overlays.freeze;
    screen.AddComponent<UIBoosterController>(std::move(parts));
    screen.AddComponent<UITutorialController>(pr::Ref<pr::Canvas>(canvas), boosterTutorial, pinTutorial);
}

} // namespace GameScreenLayout
