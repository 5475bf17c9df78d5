#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/physics/PhysicsTypes.h"

#include <cstdint>
#include <vector>

namespace pr {

/// Substeps of every rope solver step: the game, the level tool and the benchmarks share it.
inline constexpr int kRopeSubsteps = 4;
/// The fixed step the frame loop gives the solver.
inline constexpr float kRopeFixedStep = 0.02f;
/// Surface distance below which two bodies count as touching.
inline constexpr float kTouchingDistance = 0.01f;
/// Contacts up to this surface distance are reported, so resting contacts never drop out.
inline constexpr float kContactReportMargin = 0.02f;

/// Collision filter of particles, colliders and queries: the low 16 bits are the categories an
/// object belongs to, the high 16 bits the categories it collides with.
using CollisionFilter = std::uint32_t;
inline constexpr CollisionFilter MakeCollisionFilter(std::uint16_t categories, std::uint16_t mask) {
    return (static_cast<std::uint32_t>(mask) << 16) | categories;
}
inline constexpr CollisionFilter kDefaultCollisionFilter = MakeCollisionFilter(0x0001, 0xFFFF);
/// Two filters accept each other when each one's mask holds a category of the other.
inline constexpr bool FiltersAccept(CollisionFilter a, CollisionFilter b) {
    return ((a >> 16) & (b & 0xFFFFu)) != 0 && ((b >> 16) & (a & 0xFFFFu)) != 0;
}

/// A weak reference to a rope actor of a solver.
struct RopeHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool IsValid() const { return index != UINT32_MAX; }
    constexpr bool operator==(const RopeHandle&) const = default;
};

/// A weak reference to a particle attachment of a solver.
struct AttachmentHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool IsValid() const { return index != UINT32_MAX; }
    constexpr bool operator==(const AttachmentHandle&) const = default;
};

/// One distance constraint between two consecutive particles of a rope (solver indices).
struct StructuralElement {
    int particle1 = -1;
    int particle2 = -1;
    float restLength = 0;
};

/// How an attachment ties a particle to a collider.
enum class AttachmentType {
    Static,  ///< the particle is carried by the collider and never pulled away
    Dynamic, ///< a stiff spring that can pull the collider's body (unless the body ignores particles)
};

/// What makes up a new rope: a path laid with particles `spacing` apart.
struct RopeDesc {
    std::vector<Vector3> path; ///< at least two points
    float spacing = 0.05f;     ///< rest distance between particles
    float radius = 0.05f;      ///< particle radius (the rope's half thickness)
    float particleMass = 0.1f;
    float stretchCompliance = 1e-6f; ///< XPBD compliance of the structural elements (m/N)
    float bendCompliance = -1;       ///< below zero: no bend constraints
    float tearResistance = 0;        ///< strain (length / rest) at which an element tears; 0 never
    float damping = 0.02f;           ///< share of velocity lost per second
    float friction = 0.3f;
    bool selfCollision = true;
    CollisionFilter filter = kDefaultCollisionFilter;
};

/// A contact of a report. Particle-particle: `bodyA` and `bodyB` are simplex indices.
/// Particle-collider: `bodyA` is the simplex, `bodyB` the solver collider index.
/// `distance` is the signed surface distance (negative when overlapping); `normal` points from
/// B to A and `point` lies on B's surface.
struct SolverContact {
    int bodyA = -1;
    int bodyB = -1;
    float distance = 0;
    Vector3 normal;
    Vector3 point;
};

/// A ray query: the nearest particle (and optionally collider) the ray of given thickness meets.
struct RayQuery {
    Ray ray;
    CollisionFilter filter = kDefaultCollisionFilter;
    float maxDistance = 100;
    float thickness = 0;
    RopeHandle onlyRope;           ///< when valid, only this rope's particles are tested
    bool includeColliders = false; ///< also test solver colliders (hits carry no simplex)
};

/// The answer to a query, delivered in the query report of a later step.
struct QueryResult {
    int queryIndex = -1;
    int simplexIndex = -1;
    int colliderIndex = -1;
    float distanceAlongRay = 3.402823466e+38f;
    Vector3 point;
    Vector3 normal;
};

} // namespace pr
