/*
 * Plays and stops the two-sided win confetti. PlayEffect places both emitters by the current
 * corners of the rectangle, starts those that are idle and returns a wait taken from their
 * durations. StopEffect reverses this, stopping the emitters before it hides the object. A missing
 * emitter is skipped throughout.
 */
#include "meta/rewards/Confetti.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr float kHeightShare = 0.2f;
/// The emitters stand one unit in front of the rectangle.
constexpr float kForwardOffset = -1;

// Moves along the edge from bottom to top: with the bottom at y 0 and the top at y 960, the
// emitter lands at y 192.
void Place(pr::UIParticles* emitter, const pr::Vector3& bottom, const pr::Vector3& top) {
    if (!emitter) return;
    pr::Vector3 at = bottom + (top - bottom) * kHeightShare;
    at.z += kForwardOffset;
    emitter->GetTransform().SetPosition(at);
}

// A burst already in flight is left to run, so a repeated PlayEffect does not restart it.
void PlayIfStopped(pr::UIParticles* emitter) {
    if (emitter && !emitter->Effect().IsPlaying()) emitter->Effect().Play();
}

void StopIfPlaying(pr::UIParticles* emitter) {
    if (emitter && emitter->Effect().IsPlaying()) emitter->Effect().Stop();
}

} // namespace

void Confetti::SetEmitters(pr::Ref<pr::UIParticles> left, pr::Ref<pr::UIParticles> right) {
    confetti_L = std::move(left);
    confetti_R = std::move(right);
}

int Confetti::PlayEffect() {
    GetGameObject().SetActive(true);
    pr::UIParticles* left = confetti_L.Get();
    pr::UIParticles* right = confetti_R.Get();
    if (auto* rect = dynamic_cast<pr::RectTransform*>(&GetTransform())) {
        const std::array<pr::Vector3, 4> corners = rect->GetWorldCorners();
        Place(right, corners[3], corners[2]);
        Place(left, corners[0], corners[1]);
    }
    PlayIfStopped(right);
    PlayIfStopped(left);
    std::optional<float> shortest;
    for (pr::UIParticles* emitter : {left, right})
        if (emitter) {
            const float duration = emitter->Effect().Settings().duration;
            shortest = shortest ? std::min(*shortest, duration) : duration;
        }
    // The division is truncated before the scaling: 5 s gives 1.67, then 1, then 1000 ms.
    // Durations under 3 s give 0, as does having no emitter.
    return shortest ? static_cast<int>(std::trunc(*shortest / 3)) * 1000 : 0;
}

void Confetti::StopEffect() {
    StopIfPlaying(confetti_L.Get());
    StopIfPlaying(confetti_R.Get());
    GetGameObject().SetActive(false);
}
