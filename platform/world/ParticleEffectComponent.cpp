/*
 * Moves the effect to the object's position before starting it and before each simulation step, so
 * emission follows the object.
 */
#include "platform/world/ParticleEffectComponent.h"

#include "platform/loop/Time.h"

namespace pr {

void ParticleEffectComponent::Play() {
    _effect.SetPosition(GetTransform().Position());
    _effect.Play();
}

void ParticleEffectComponent::Update() {
    _effect.SetPosition(GetTransform().Position());
    _effect.Simulate(Time::DeltaTime());
}

} // namespace pr
