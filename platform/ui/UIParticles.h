#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace pr {

/// A particle effect drawn by the interface (confetti over the screen): the particles move in the
/// object's local space, in canvas units, from its origin, by the frame's game time, and are drawn
/// as small turned squares or diamonds in their own colours. It never takes pointer hits.
class UIParticles : public Graphic {
public:
    explicit UIParticles(ParticleEmitterSettings settings = {});

    ParticleSystem& Effect() { return _system; }
    const ParticleSystem& Effect() const { return _system; }

protected:
    void Update() override;
    void PopulateMesh(UIMesh& mesh, const Rect& rect, const Color& color) override;

private:
    ParticleSystem _system;
};

} // namespace pr
