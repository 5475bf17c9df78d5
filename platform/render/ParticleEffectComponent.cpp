/*
 * Ties a particle system to a game object's transform and the frame clock, and reports its life as
 * events. Play, Emit and Update copy the object's position before the system acts on it, and
 * _wasAlive remembers whether an end is still to be announced.
 */
#include "platform/render/ParticleEffectComponent.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace pr {

ParticleEffectComponent::ParticleEffectComponent(ParticleEmitterSettings settings, bool playOnAwake)
    : _system(std::move(settings)), _playOnAwake(playOnAwake) {}

void ParticleEffectComponent::Awake() {
    if (_playOnAwake) Play();
}

void ParticleEffectComponent::Play() {
    if (_system.IsPlaying()) return;
    _system.SetPosition(GetTransform().Position());
    _system.Play();
    _wasAlive = true;
    _events.Raise(kStartedEvent);
}

void ParticleEffectComponent::Stop(bool clear) {
    _system.Stop(clear);
    NoteLife();
}

void ParticleEffectComponent::Emit(int count) {
    _system.SetPosition(GetTransform().Position());
    _system.Emit(count);
    // Particles emitted without Play also count as life, so their end raises the finished event
    // though no start was raised.
    _wasAlive = _wasAlive || _system.IsAlive();
}

void ParticleEffectComponent::Update() {
    if (!_system.IsAlive()) return;
    _system.SetPosition(GetTransform().Position());
    _system.Simulate(Time::DeltaTime());
    NoteLife();
}

void ParticleEffectComponent::NoteLife() {
    if (!_wasAlive || _system.IsAlive()) return;
    // Cleared before the raise, so a listener that calls Play again can set it for the new cycle.
    _wasAlive = false;
    _events.Raise(kFinishedEvent);
}

void ParticleEffectComponent::Render(RenderContext& context) {
    if (_system.ParticleCount() > 0) _system.Draw(context.list, context.camera, context.layer);
}

} // namespace pr
