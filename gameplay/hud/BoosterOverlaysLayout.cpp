/*
 * Builds the three booster overlays under the game screen and returns references to their screen
 * components. Each overlay starts inactive, and its screen component is added last because it
 * takes references to the finished parts. The freeze overlay also gets an animator, whose curves
 * reach the ball, flash and frost through AnimatorCurveBinding and whose events use names declared
 * by the animation handler. Curve names must match between the controller and the bindings, since
 * they are joined by plain strings.
 */
#include "foundation/ui/widgets/UIButtonScalable.h"
#include "gameplay/hud/AnimatorCurveBinding.h"
#include "gameplay/hud/GameScreenLayoutParts.h"
#include "gameplay/hud/GameScreenSprites.h"
#include "gameplay/hud/HudLayoutKit.h"
#include "gameplay/hud/HudRects.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"

#include <memory>
#include <string>

namespace {

using pr::Color;
using pr::GameObject;
using pr::Transform;
using pr::Vector2;
namespace Kit = HudLayoutKit;

// The first two tint both the hole's frame and the hint's icon of their overlay, as Kit::kIce does
// for the freeze; kActivate is the button colour on both overlays that have one.
constexpr Color kCutRope{1, 0.6f, 0.2f};
constexpr Color kShuffle{0.62f, 0.42f, 0.95f};
constexpr Color kActivate{0.25f, 0.72f, 0.36f};
/// Where the hints and buttons sit: below the header, above the booster bar.
constexpr float kHintTop = 150;
constexpr float kButtonBottom = 215;
constexpr Vector2 kButtonSize{250, 78};
/// The freeze's animation: the ball's flight, its stay over the countdown and the thaw.
constexpr float kBallFlight = 0.9f;
// Later than kBallFlight by 0.1 s, the time in which the ball, already at the countdown, shrinks
// to nothing.
constexpr float kBallArrival = 1.0f;
constexpr float kThaw = 0.6f;

GameObject& Overlay(const std::string& name, Transform& screen) {
    GameObject& overlay = pr::UIBuilder::CreateStretched(name, screen);
    overlay.SetActive(false);
    return overlay;
}

/// The see-through hole with the dimming round it and a thin frame marking its edge.
GameObject& HoleWithDim(const std::string& name, Transform& parent, const Color& frame) {
    GameObject& hole = Kit::Place(name, parent, {0, 0}, {270, 480}, {300, 300});
    Kit::DimAround(hole.GetTransform());
    struct Edge {
        const char* name;
        Vector2 anchorMin, anchorMax, size;
    };
    constexpr float kFrame = 4;
    // Each edge is anchored along one whole side, with zero extra length and a thickness of 4, so
    // the frame follows the hole whenever it is resized. The centred pivot puts half of the
    // thickness, 2 units, on either side of the border.
    for (const Edge& edge :
         {Edge{"FrameTop", {0, 1}, {1, 1}, {0, kFrame}}, Edge{"FrameBottom", {0, 0}, {1, 0}, {0, kFrame}},
          Edge{"FrameLeft", {0, 0}, {0, 1}, {kFrame, 0}}, Edge{"FrameRight", {1, 0}, {1, 1}, {kFrame, 0}}}) {
        GameObject& line = pr::UIBuilder::CreateRect(edge.name, hole.GetTransform(), edge.anchorMin,
                                                     edge.anchorMax, {0.5f, 0.5f}, {}, edge.size);
        Kit::Image(line, frame.WithAlpha(0.9f));
    }
    return hole;
}

// The strip is stretched across the overlay's top; the width of -60 leaves a margin of 30 on both
// sides, so a 540 wide overlay gets a 480 wide strip. The text is 90 narrower than the strip and
// shifted right by 30, which leaves 75 on the left for the icon and 15 on the right.
void Hint(Transform& overlay, const std::string& term, const std::string& icon, const Color& color) {
    GameObject& hint =
        pr::UIBuilder::CreateRect("Hint", overlay, {0, 1}, {1, 1}, {0.5f, 1}, {0, -kHintTop}, {-60, 64});
    Kit::Image(hint, {0.08f, 0.1f, 0.22f, 0.9f});
    Kit::Image(Kit::Place("Icon", hint.GetTransform(), {0, 0.5f}, {40, 0}, {44, 44}), color, icon);
    GameObject& text = pr::UIBuilder::CreateRect("Text", hint.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f},
                                                 {30, 0}, {-90, 0});
    Kit::Label(text, term, 24, Color::White());
}

UIButtonDelayedClick& ActivateButton(Transform& overlay, const std::string& term) {
    GameObject& button = Kit::Place("ActivateButton", overlay, {0.5f, 0}, {0, kButtonBottom}, kButtonSize);
    return Kit::Button(button, kActivate, term);
}

pr::Ref<BoosterScreenWithHole> CutRopeOverlay(Transform& screen) {
    GameObject& overlay = Overlay("CutRopeOverlay", screen);
    GameObject& hole = HoleWithDim("Hole", overlay.GetTransform(), kCutRope);
    Hint(overlay.GetTransform(), "hud_cut_rope_hint", std::string(GameScreenSprites::Scissors), kCutRope);
    return pr::Ref<BoosterScreenWithHole>(
        overlay.AddComponent<BoosterScreenWithHole>(pr::Ref<pr::RectTransform>(Kit::RectOf(hole))));
}

pr::Ref<BoosterScreenWithHoleAndButton> ShuffleOverlay(Transform& screen) {
    GameObject& overlay = Overlay("ShuffleOverlay", screen);
    GameObject& hole = HoleWithDim("Hole", overlay.GetTransform(), kShuffle);
    Hint(overlay.GetTransform(), "hud_shuffle_hint", std::string(GameScreenSprites::Fan), kShuffle);
    UIButtonDelayedClick& button = ActivateButton(overlay.GetTransform(), "hud_shuffle_button");
    return pr::Ref<BoosterScreenWithHoleAndButton>(overlay.AddComponent<BoosterScreenWithHoleAndButton>(
        pr::Ref<pr::RectTransform>(Kit::RectOf(hole)), pr::Ref<UIButtonDelayedClick>(button)));
}

// Idle waits for the play trigger, Activate runs once and passes to Frozen, and Frozen loops until
// the stop trigger leads to Thaw. Thaw names no following state. The trigger and event names come
// from the screen and handler classes, so both sides use the same constants.
std::shared_ptr<const pr::AnimatorController> FreezeAnimation() {
    auto controller = std::make_shared<pr::AnimatorController>();
    controller->AddState({.name = "Idle", .length = 0.1f});
    // The ball grows from 0.6 to 1.3 on its way, then drops to 0 by 1.0 s. At that moment the
    // finish event fires and the flash peaks at 0.8. The state lasts 0.1 s longer than the event
    // so the flash can fall and the frost can reach 1 before Frozen takes over.
    controller->AddState(
        {.name = "Activate",
         .length = kBallArrival + 0.1f,
         .events = {{kBallArrival, TimeFreezeBoosterAnimationHandler::BallAnimationFinishEvent}},
         .curves = {{"ball", {{0, 0}, {kBallFlight, 1}}},
                    {"ballScale", {{0, 0.6f}, {kBallFlight, 1.3f}, {kBallArrival, 0}}},
                    {"flash", {{0, 0}, {kBallFlight, 0}, {kBallArrival, 0.8f}, {kBallArrival + 0.1f, 0.2f}}},
                    {"frost", {{0, 0}, {kBallFlight, 0}, {kBallArrival + 0.1f, 1}}}},
         .next = "Frozen"});
    // The frost starts and ends the loop at 1, dipping to 0.7 halfway, so repeating it shows no
    // jump; it also continues from the 1 that Activate ends on.
    controller->AddState(
        {.name = "Frozen",
         .length = 1.6f,
         .loop = true,
         .curves = {{"frost", {{0, 1}, {0.8f, 0.7f}, {1.6f, 1}}}, {"flash", {{0, 0.15f}, {1.6f, 0.15f}}}}});
    // Starts from the values that open the Frozen loop. The complete event sits at the very end,
    // when frost and flash have both come down to 0.
    controller->AddState(
        {.name = "Thaw",
         .length = kThaw,
         .events = {{kThaw, TimeFreezeBoosterAnimationHandler::EffectAnimationCompleteEvent}},
         .curves = {{"frost", {{0, 1}, {kThaw, 0}}}, {"flash", {{0, 0.15f}, {kThaw, 0}}}}});
    controller->AddTransition("Idle", TimeFreezeBoosterScreen::PlayTrigger, "Activate");
    controller->AddTransition("", TimeFreezeBoosterScreen::StopTrigger, "Thaw");
    return controller;
}

/// The ice ball flies from the bottom middle of the screen into the countdown and bursts there.
pr::Ref<TimeFreezeBoosterScreenEffect> FreezeEffect(GameObject& overlay, pr::AnimatorComponent& animator,
                                                    pr::RectTransform& timer) {
    GameObject& effect = pr::UIBuilder::CreateStretched("Effect", overlay.GetTransform());
    GameObject& flash = pr::UIBuilder::CreateStretched("Flash", effect.GetTransform());
    pr::UIImage& flashImage = Kit::Image(flash, Kit::kIce.WithAlpha(0));
    GameObject& frost = Kit::Place("Frost", effect.GetTransform(), {0, 0}, {}, {260, 150});
    pr::UIImage& frostImage = Kit::Image(frost, Kit::kIce.WithAlpha(0), "soft_circle");
    GameObject& ball = Kit::Place("IceBall", effect.GetTransform(), {0, 0}, {270, 0}, {96, 96});
    Kit::Image(ball, Kit::kIce, "circle");
    Kit::Image(Kit::Place("Flake", ball.GetTransform(), {0.5f, 0.5f}, {}, {70, 70}), Color::White(),
               std::string(GameScreenSprites::Snowflake));

    // The setters below receive the curve values after each frame update while the animator is on.
    auto& curves = effect.AddComponent<AnimatorCurveBinding>(pr::Ref<pr::AnimatorComponent>(animator));
    // The setters outlive this function, so they capture Refs by value and test them before use;
    // an element destroyed earlier is then simply skipped.
    pr::Ref<pr::RectTransform> ballRect(Kit::RectOf(ball)), frostRect(Kit::RectOf(frost)), timerRect(timer);
    pr::Ref<pr::UIImage> flashRef(flashImage), frostRef(frostImage);
    // Both ends of the path are worked out anew on each call, so the flight still lands on the
    // countdown if the layout moves meanwhile. With a parent 540 wide the start is (270, 0); for
    // an end at (270, 900), t = 0.5 puts the ball at (270, 450).
    curves.Bind("ball", [ballRect, timerRect](float t) {
        if (!ballRect || !timerRect) return;
        const pr::RectTransform* parent = dynamic_cast<const pr::RectTransform*>(ballRect->Parent());
        const Vector2 start{parent ? parent->Size().x * 0.5f : 0, 0};
        const Vector2 end = HudRects::AnchoredPositionAt(*ballRect, timerRect->WorldRect().Center());
        ballRect->SetAnchoredPosition(start + (end - start) * t);
    });
    curves.Bind("ballScale", [ballRect](float scale) {
        if (ballRect) ballRect->SetLocalScale({scale, scale, scale});
    });
    // The curve is scaled by 0.6 so the full-screen flash stays see-through: its peak of 0.8 gives
    // an alpha of 0.48, and the steady 0.15 gives 0.09.
    curves.Bind("flash", [flashRef](float alpha) {
        if (flashRef) flashRef->SetColor(flashRef->GetColor().WithAlpha(alpha * 0.6f));
    });
    // The frost is centred on the countdown again with every value, so the position given when it
    // was built does not matter once the animator runs.
    curves.Bind("frost", [frostRef, frostRect, timerRect](float alpha) {
        if (frostRef) frostRef->SetColor(frostRef->GetColor().WithAlpha(alpha));
        if (frostRect && timerRect)
            frostRect->SetAnchoredPosition(
                HudRects::AnchoredPositionAt(*frostRect, timerRect->WorldRect().Center()));
    });
    effect.SetActive(false);
    return pr::Ref<TimeFreezeBoosterScreenEffect>(
        effect.AddComponent<TimeFreezeBoosterScreenEffect>(pr::Ref<GameObject>(ball)));
}

pr::Ref<TimerProgressBar> FreezeProgressBar(Transform& overlay) {
    GameObject& bar = pr::UIBuilder::CreateRect("ProgressBar", overlay, {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                                {0, -132}, {300, 22});
    Kit::Image(bar, {0.05f, 0.1f, 0.2f, 0.9f});
    pr::Slider& slider = bar.AddComponent<pr::Slider>();
    // The slider only displays progress, so it takes no input from the player.
    slider.SetInteractable(false);
    GameObject& fillArea = pr::UIBuilder::CreateStretched("FillArea", bar.GetTransform(), 3);
    GameObject& fill = pr::UIBuilder::CreateStretched("Fill", fillArea.GetTransform());
    Kit::Image(fill, Kit::kIce);
    slider.SetFillRect(&Kit::RectOf(fill));
    auto& progress = bar.AddComponent<TimerProgressBar>(pr::Ref<pr::Slider>(slider));
    bar.SetActive(false);
    return pr::Ref<TimerProgressBar>(progress);
}

// The animator is created first because the handler, the effect's curve binding and the screen all
// need a reference to it.
pr::Ref<TimeFreezeBoosterScreen> FreezeOverlay(Transform& screen, pr::RectTransform& timer) {
    GameObject& overlay = Overlay("FreezeOverlay", screen);
    auto& animator = overlay.AddComponent<pr::AnimatorComponent>(FreezeAnimation());
    // While the animator is off, the curve binding writes nothing, so flash and frost keep the
    // zero alpha they are built with.
    animator.SetEnabled(false);
    auto& handler =
        overlay.AddComponent<TimeFreezeBoosterAnimationHandler>(pr::Ref<pr::AnimatorComponent>(animator));
    // The dimmed header hole, the hint and the button share this parent, so they can be hidden
    // together. The timer hole, the effect and the progress bar hang directly on the overlay and
    // are not affected by it.
    GameObject& fade = pr::UIBuilder::CreateStretched("Fade", overlay.GetTransform());
    GameObject& headerHole = HoleWithDim("HeaderHole", fade.GetTransform(), Kit::kIce);
    Hint(fade.GetTransform(), "hud_freeze_hint", std::string(GameScreenSprites::Snowflake), Kit::kIce);
    UIButtonDelayedClick& button = ActivateButton(fade.GetTransform(), "hud_freeze_button");
    GameObject& timerHole = Kit::Place("TimerHole", overlay.GetTransform(), {0, 0}, {}, {200, 84});
    Kit::Image(Kit::Place("Glow", timerHole.GetTransform(), {0.5f, 0.5f}, {}, {300, 150}),
               Kit::kIce.WithAlpha(0.45f), "soft_circle");

    TimeFreezeBoosterScreen::Parts parts;
    parts.hole = pr::Ref<pr::RectTransform>(Kit::RectOf(timerHole));
    parts.activateButton = pr::Ref<UIButtonDelayedClick>(button);
    parts.holeForHeader = pr::Ref<pr::RectTransform>(Kit::RectOf(headerHole));
    parts.fadeRect = pr::Ref<GameObject>(fade);
    parts.effect = FreezeEffect(overlay, animator, timer);
    parts.progressBar = FreezeProgressBar(overlay.GetTransform());
    parts.animator = pr::Ref<pr::AnimatorComponent>(animator);
    parts.eventHandler = pr::Ref<TimeFreezeBoosterAnimationHandler>(handler);
    return pr::Ref<TimeFreezeBoosterScreen>(overlay.AddComponent<TimeFreezeBoosterScreen>(std::move(parts)));
}

} // namespace

namespace GameScreenLayoutParts {

// A braced list is evaluated from left to right, so the overlays are created under the screen in
// this order. The timer's rect is passed on only to the freeze, whose ball and frost aim at it.
Overlays BuildOverlays(Transform& screen, pr::RectTransform& timer) {
    return {CutRopeOverlay(screen), ShuffleOverlay(screen), FreezeOverlay(screen, timer)};
}

} // namespace GameScreenLayoutParts
