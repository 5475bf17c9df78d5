#pragma once

#include "platform/physics/PhysicsWorld.h"
#include "platform/ropes/RopeSolver.h"

#include <memory>
#include <vector>

namespace pr::bench {

/// The layout every engine of the benchmark builds: ropes in crossing pairs (one along x, one
/// along z just above it), each pair in its own square of a grid, ends on pins.
struct BoardLayout {
    int ropes = 8;
    int particlesPerRope = 64;
    float radius = 0.05f;
    float spacing = 0.05f;

    float RopeLength() const { return spacing * static_cast<float>(particlesPerRope - 1); }
    float PairPitch() const { return RopeLength() + 0.5f; }
    int PairsPerRow() const;
    /// Centre of crossing pair `k` in the x-z plane.
    void PairCentre(int k, float& x, float& z) const;
};

/// What a step left: whether every position is a finite number, and the ropes' summed length
/// against their rest length (the stretch the engine leaves).
struct RopeFigures {
    bool finite = true;
    float length = 0, rest = 0;
    float Stretch() const { return rest > 0 ? length / rest - 1 : 0; }
};

/// Our solver on a board: the physics world, the pins and the ropes tied to them.
class BoardScene {
public:
    explicit BoardScene(const BoardLayout& layout);
    /// One fixed step as the frame loop does it: rigid bodies, then ropes; one ray query a step.
    void Step();
    RopeSolver& Solver() { return *_solver; }
    RopeFigures Figures() const;

private:
    void AddRope(const Vector3& from, const Vector3& to);

    BoardLayout _layout;
    PhysicsWorld _world;
    std::unique_ptr<RopeSolver> _solver;
    RayQuery _query;
    std::vector<RopeHandle> _ropes;
};

} // namespace pr::bench
