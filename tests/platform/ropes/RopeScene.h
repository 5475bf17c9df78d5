#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/ropes/RopeSolver.h"

#include <vector>

namespace pr::test {

/// A physics world with a rope solver on top, laid out the way the board uses them: ropes on
/// the floor at y = 0, pins as kinematic capsules standing upright.
class RopeScene {
public:
    static constexpr float kRadius = 0.05f;
    static constexpr float kPinRadius = 0.15f;

    RopeScene() : solver(world) {}

    RopeHandle AddRope(std::vector<Vector3> path, float stretchCompliance = 1e-6f) {
        RopeDesc desc;
        desc.path = std::move(path);
        desc.radius = kRadius;
        desc.spacing = kRadius;
        desc.stretchCompliance = stretchCompliance;
        return solver.CreateRope(desc);
    }

    struct Pin {
        BodyHandle body;
        ColliderHandle collider;
        int solverCollider = -1;
        int wrapper = -1;
    };
    Pin AddPin(const Vector3& foot, bool kinematic = true) {
        Pin pin;
        pin.body = world.CreateBody(Pose{foot, Quaternion::Identity()}, 1.0f, kinematic);
        world.Body(pin.body)->SetUseGravity(false);
        pin.collider =
            world.CreateCollider(ShapeGeometry::Capsule({0, 0.2f, 0}, kPinRadius, 1.0f, 1), pin.body);
        pin.solverCollider = solver.AddCollider(pin.collider);
        pin.wrapper = solver.AddRigidbody(pin.body, true);
        return pin;
    }

    /// One fixed step of the frame loop: rigid bodies first, then the ropes.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Step(kRopeFixedStep);
            solver.Step(kRopeFixedStep);
        }
    }

    Vector3 ParticlePosition(RopeHandle rope, int indexInRope) const {
        auto particles = solver.RopeParticles(rope);
        int i = indexInRope < 0 ? static_cast<int>(particles.size()) + indexInRope : indexInRope;
        return solver.Position(particles[static_cast<std::size_t>(i)]).XYZ();
    }

    PhysicsWorld world;
    RopeSolver solver;
};

} // namespace pr::test
