/*
 * Advances a particle system while it is alive and redraws it as one turned square per particle,
 * marking the mesh dirty after each step because the particles have moved.
 */
#include "platform/ui/UIParticles.h"

#include "platform/loop/Time.h"

#include <cmath>
#include <numbers>

namespace pr {

UIParticles::UIParticles(ParticleEmitterSettings settings) : _system(std::move(settings)) {
    SetRaycastTarget(false);
}

void UIParticles::Update() {
    if (!_system.IsAlive()) return;
    _system.Simulate(Time::DeltaTime());
    SetVerticesDirty();
}

void UIParticles::PopulateMesh(UIMesh& mesh, const Rect&, const Color& color) {
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    for (const Particle& particle : _system.Particles()) {
        const float half = _system.SizeOf(particle) / 2;
        const float turn = particle.rotation * kDegrees;
        // Two perpendicular vectors of half the particle's size; their sums and differences are
        // the corners. Size 10 with no rotation gives (5, 0) and (0, 5), so corners lie 5 out on
        // both axes; 45 degrees gives a diamond.
        const Vector2 along{std::cos(turn) * half, std::sin(turn) * half};
        const Vector2 across{-along.y, along.x};
        const Vector3 center = particle.position;
        UIVertex corner;
        corner.color = Color32::From(_system.ColorOf(particle) * color);
        auto at = [&](Vector2 offset) {
            UIVertex vertex = corner;
            vertex.position = {center.x + offset.x, center.y + offset.y, 0};
            return vertex;
        };
        mesh.AddQuad(at(-along - across), at(-along + across), at(along + across), at(along - across));
    }
}

} // namespace pr
