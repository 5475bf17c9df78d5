#include "gameplay/boosters/BoosterTemplates.h"

#include "gameplay/boosters/Fan.h"
#include "gameplay/boosters/Scissors.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string>

namespace {
std::shared_ptr<const pr::AnimatorController> ScissorsAnimation() {
    auto controller = std::make_shared<pr::AnimatorController>();
    float length = Scissors::FlyTime + BoosterTemplates::ScissorsCutTime;
    controller->AddState(
        {.name = "Cut", .length = length, .events = {{length, std::string(Scissors::CompleteEvent)}}});
    return controller;
}

std::shared_ptr<const pr::AnimatorController> FanAnimation() {
    auto controller = std::make_shared<pr::AnimatorController>();
    controller->AddState({.name = "Idle", .loop = true});
    controller->AddState({.name = "Blow",
                          .length = BoosterTemplates::FanLength,
                          .events = {{BoosterTemplates::FanStartTime, std::string(Fan::StartEvent)},
                                     {BoosterTemplates::FanLength, std::string(Fan::CompleteEvent)}},
                          .next = "Idle"});
    controller->AddTransition("", std::string(Fan::PlayTrigger), "Blow");
    controller->SetDefaultState("Idle");
    return controller;
}
} // namespace

void BoosterTemplates::Register(pr::TemplateRegistry& templates) {
    templates.Register(std::string(Scissors), [](pr::GameObject& root) {
        pr::GameObject& blade = pr::GameObject::Create("Blade", &root.GetTransform());
        auto& animator = root.AddComponent<pr::AnimatorComponent>(ScissorsAnimation());
        root.AddComponent<::Scissors>(::Scissors::Parts{pr::Ref<pr::Transform>(blade.GetTransform()),
                                                        pr::Ref<pr::AnimatorComponent>(animator)});
    });
    templates.Register(std::string(Fan), [](pr::GameObject& root) {
        auto& animator = root.AddComponent<pr::AnimatorComponent>(FanAnimation());
        root.AddComponent<::Fan>(::Fan::Parts{pr::Ref<pr::AnimatorComponent>(animator), FanMoveTime});
    });
}
