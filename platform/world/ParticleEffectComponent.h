#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace pr {

/// Puts a particle effect on a game object: it emits from the object's position and is simulated
/// in every frame update while the component is enabled on an active object.
class ParticleEffectComponent : public Component {
public:
    explicit ParticleEffectComponent(ParticleEmitterSettings settings = {}) : _effect(std::move(settings)) {}

    ParticleSystem& Effect() { return _effect; }
    void Play();
    void Stop(bool clear = false) { _effect.Stop(clear); }
    bool IsPlaying() const { return _effect.IsPlaying(); }

protected:
    void Update() override;

private:
    ParticleSystem _effect;
};

} // namespace pr
