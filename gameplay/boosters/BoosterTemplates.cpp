/*
 * Builds the animations and object templates of the scissors and the fan. Each controller drives
 * renderer properties by keyed curves and raises named events at set times, and Register wraps
 * them in factories that add animator, renderer and effect component to a new object. Property and
 * event names are taken from the classes that use them, so both sides share one spelling.
 */
#include "gameplay/boosters/BoosterTemplates.h"

#include "gameplay/boosters/Fan.h"
#include "gameplay/boosters/Scissors.h"
#include "gameplay/view/FanRenderer.h"
#include "gameplay/view/ScissorsRenderer.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace {
/// The scissors snip as they fly, shut on the rope as they arrive (the cut), then fade away.
std::shared_ptr<const pr::AnimatorController> ScissorsAnimation() {
    auto controller = std::make_shared<pr::AnimatorController>();
    float fly = Scissors::FlyTime;
    float length = fly + BoosterTemplates::ScissorsCutTime;
    // The fixed keys end at 0.8 s, so the keys stay in time order only while FlyTime is above 0.86
    // s. The last closing takes 0.12 s, centred on the arrival.
    pr::AnimationCurve open{std::string(ScissorsRenderer::OpenProperty),
                            {{0, 1},
                             {0.2f, 0.45f},
                             {0.4f, 1},
                             {0.6f, 0.45f},
                             {0.8f, 1},
                             {fly - 0.06f, 1},
                             {fly + 0.06f, 0},
                             {length, 0}}};
    // The fade out starts 0.15 s after the arrival and fills the remaining 0.3 s of the 0.45 s
    // cut.
    pr::AnimationCurve fade{std::string(ScissorsRenderer::FadeProperty),
                            {{0, 0}, {0.12f, 1}, {fly + 0.15f, 1}, {length, 0}}};
    controller->AddState({.name = "Cut",
                          .length = length,
                          .events = {{length, std::string(Scissors::CompleteEvent)}},
                          .curves = {open, fade}});
    return controller;
}

std::shared_ptr<const pr::AnimatorController> FanAnimation() {
    auto controller = std::make_shared<pr::AnimatorController>();
    float start = BoosterTemplates::FanStartTime, length = BoosterTemplates::FanLength;
    // 0.2 + 1.0 = 1.2 s, which leaves 0.3 s of the 1.5 s length for the fan to go out.
    float turnEnd = start + BoosterTemplates::FanMoveTime;
    // In from below while it spins up; the wind blows while the grid turns; then out again.
    pr::AnimationCurve show{std::string(FanRenderer::ShowProperty),
                            {{0, 0}, {start, 1}, {turnEnd, 1}, {length, 0}}};
    // The value rises by 3 during the one-second turn, and more slowly before and after it.
    pr::AnimationCurve spin{std::string(FanRenderer::SpinProperty),
                            {{0, 0}, {start, 0.25f}, {turnEnd, 3.25f}, {length, 3.8f}}};
    pr::AnimationCurve wind{std::string(FanRenderer::WindProperty),
                            {{0, 0}, {start, 0.3f}, {start + 0.2f, 1}, {turnEnd, 1}, {length, 0}}};
    controller->AddState({.name = "Idle", .loop = true});
    // Falls back to Idle when done, so the trigger can start it again.
    controller->AddState(
        {.name = "Blow",
         .length = length,
         .events = {{start, std::string(Fan::StartEvent)}, {length, std::string(Fan::CompleteEvent)}},
         .curves = {show, spin, wind},
         .next = "Idle"});
    controller->AddTransition("", std::string(Fan::PlayTrigger), "Blow");
    controller->SetDefaultState("Idle");
    return controller;
}
} // namespace

void BoosterTemplates::Register(pr::TemplateRegistry& templates) {
    // Inside this function Scissors and Fan are the template names, so the effect classes need the
    // leading colons.
    templates.Register(std::string(Scissors), [](pr::GameObject& root) {
        pr::GameObject& blade = pr::GameObject::Create("Blade", &root.GetTransform());
        blade.AddComponent<ScissorsRenderer>();
        auto& animator = root.AddComponent<pr::AnimatorComponent>(ScissorsAnimation());
        root.AddComponent<::Scissors>(::Scissors::Parts{pr::Ref<pr::Transform>(blade.GetTransform()),
                                                        pr::Ref<pr::AnimatorComponent>(animator),
                                                        ScissorsScale});
    });
    templates.Register(std::string(Fan), [](pr::GameObject& root) {
        auto& animator = root.AddComponent<pr::AnimatorComponent>(FanAnimation());
        root.AddComponent<FanRenderer>();
        // The same FanMoveTime shapes the curves above, so a change to it reaches both the
        // animation and the fan.
        root.AddComponent<::Fan>(::Fan::Parts{pr::Ref<pr::AnimatorComponent>(animator), FanMoveTime});
    });
}
