/*
 * Drives the outline's pulse: while the renderer is enabled, each LateUpdate turns the material's
 * timer and speed into an angle and writes it back to the same material. SetActive switches the
 * renderer, and with it these updates.
 */
#include "gameplay/hud/tutorial/TutorialOutline.h"

#include "platform/loop/Time.h"

#include <numbers>

pr::Material* TutorialOutline::Material() const {
    pr::MeshRendererComponent* renderer = _outlineMesh.Get();
    return renderer ? &renderer->GetMaterial() : nullptr;
}

void TutorialOutline::SetActive(bool isActive) {
    if (pr::MeshRendererComponent* renderer = _outlineMesh.Get()) renderer->SetEnabled(isActive);
}

bool TutorialOutline::IsActive() const {
    const pr::MeshRendererComponent* renderer = _outlineMesh.Get();
    return renderer && renderer->Enabled();
}

void TutorialOutline::LateUpdate() {
    pr::Material* material = IsActive() ? Material() : nullptr;
    if (!material) return;
    // Without a timer of the slot finger's the outline pulses on the game clock.
    const float time = material->HasFloat(TimerProperty) ? material->GetFloat(TimerProperty)
                                                         : static_cast<float>(pr::Time::GameTime());
    const float speed = material->HasFloat(BounceSpeedProperty) ? material->GetFloat(BounceSpeedProperty)
                                                                : DefaultBounceSpeed;
    // At speed 2 and time 0.25 the phase is pi, half a pulse; each time speed times time grows by
    // 1, one full turn has passed.
    material->SetFloat(PhaseProperty, 2 * std::numbers::pi_v<float> * speed * time);
}
