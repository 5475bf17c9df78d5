/*
 * Builds the confetti's object tree and its particle settings. A scaled canvas holds a stretched
 * area, the area carries the Confetti component, and the two emitters are its children. Build then
 * hands both emitters to the component, which positions them whenever the effect plays.
 */
#include "meta/rewards/ConfettiLayout.h"

#include "meta/rewards/Confetti.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBuilder.h"

namespace {

/// Seconds of one emission cycle; the win message waits a third of it, in whole seconds.
constexpr float kDuration = 5;

// Both sides share these settings and differ in `sideX`, which mirrors the direction, and in the
// seed. For `sideX` 1 the normalized direction is about (0.41, 0.91, 0), up and to the right.
pr::ParticleEmitterSettings PaperFrom(float sideX, uint32_t seed) {
    pr::ParticleEmitterSettings paper;
    paper.duration = kDuration;
    paper.rateOverTime = 0;
    // With a rate of 0 over time the paper comes from these bursts alone: 70 and 40 pieces, 110
    // together, which fits under the cap of 150 set below.
    paper.bursts = {{0, 70}, {0.35f, 40}};
    paper.lifetime = {2.2f, 3.2f};
    paper.speed = {650, 1050};
    paper.size = {9, 16};
    paper.rotation = {0, 360};
    paper.angularVelocity = {-420, 420};
    // Up and in towards the middle of the screen.
    paper.direction = pr::Vector3{0.45f * sideX, 1, 0}.Normalized();
    paper.spreadAngle = 22;
    paper.gravity = {0, -950, 0};
    paper.drag = 0.9f;
    paper.startColors = {pr::Color::FromBytes(255, 82, 82),  pr::Color::FromBytes(255, 196, 0),
                         pr::Color::FromBytes(64, 196, 255), pr::Color::FromBytes(105, 240, 174),
                         pr::Color::FromBytes(224, 64, 251), pr::Color::White()};
    paper.shape = pr::ParticleShape::Square;
    paper.maxParticles = 150;
    paper.seed = seed;
    return paper;
}

pr::UIParticles& Emitter(const char* name, pr::Transform& parent, float sideX, uint32_t seed) {
    pr::GameObject& object = pr::GameObject::CreateWith<pr::RectTransform>(name, &parent);
    return object.AddComponent<pr::UIParticles>(PaperFrom(sideX, seed));
}

} // namespace

namespace ConfettiLayout {

Confetti& Build() {
    pr::GameObject& root =
        pr::UIBuilder::CreateScaledCanvas("ConfettiCanvas", {kReferenceWidth, kReferenceHeight},
                                          kMatchWidthOrHeight, kSortingOrder)
            .GetGameObject();
    pr::GameObject& area = pr::UIBuilder::CreateStretched("Confetti", root.GetTransform());
    // The component sits on the stretched area rather than the canvas root, because PlayEffect
    // measures its own transform to find the edges.
    Confetti& confetti = area.AddComponent<Confetti>();
    // The left emitter shoots towards positive x and the right one towards negative x, so the sign
    // is opposite to the side. Separate seeds keep the two bursts from being mirror images.
    pr::UIParticles& left = Emitter("confetti_L", area.GetTransform(), 1, 11);
    pr::UIParticles& right = Emitter("confetti_R", area.GetTransform(), -1, 23);
    confetti.SetEmitters(pr::Ref<pr::UIParticles>(left), pr::Ref<pr::UIParticles>(right));
    return confetti;
}

} // namespace ConfettiLayout
