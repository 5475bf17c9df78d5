/*
 * Builds the blocker's animator controller and the collapse effect's settings from fixed values.
 * The controller is made on the first call and shared from then on, while the effect's settings
 * are returned as a fresh copy each time.
 */
#include "gameplay/builder/BoardLayout.h"

#include "platform/math/Color.h"

std::shared_ptr<const pr::AnimatorController> BoardLayout::BlockerAnimator() {
    static const std::shared_ptr<const pr::AnimatorController> controller = [] {
        auto made = std::make_shared<pr::AnimatorController>();
        made->AddState({.name = "Full_Open", .length = 0.25f});
        made->AddState({.name = "Full_Close", .length = 0.25f});
        made->AddState({.name = "Semi_Open", .length = 0.25f});
        // The one state that names a successor, so Full_Open follows it without a separate call.
        made->AddState({.name = "Semi_Open_To_Full_Open", .length = 0.25f, .next = "Full_Open"});
        return made;
    }();
    return controller;
}

pr::ParticleEmitterSettings BoardLayout::CollapseEffect() {
    pr::ParticleEmitterSettings settings;
    settings.duration = 0.4f;
    // With no steady rate, the particles come from the burst list alone.
    settings.rateOverTime = 0;
    settings.bursts = {{0, 14}};
    settings.lifetime = {0.3f, 0.5f};
    settings.speed = {0.6f, 1.2f};
    settings.size = {0.03f, 0.06f};
    settings.spreadAngle = 80;
    settings.gravity = {0, -2, 0};
    settings.endSize = 0.2f;
    settings.startColors = {pr::Color::White()};
    settings.maxParticles = 32;
    return settings;
}
