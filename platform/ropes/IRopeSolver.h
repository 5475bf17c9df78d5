#pragma once

#include "platform/math/Vector4.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/ropes/RopeTypes.h"
#include "platform/signal/Signal.h"

#include <span>

namespace pr {

/// What the board asks of a rope solver: ropes, colliders and attachments, the particle state,
/// the tables that map report indices back to ropes and colliders, ray queries, and the reports
/// and events raised around each step. The real solver and the scripted one behind tests share it.
class IRopeSolver {
public:
    using ContactReport = Signal<const IRopeSolver&, std::span<const SolverContact>>;
    using QueryReport = Signal<const IRopeSolver&, std::span<const QueryResult>>;
    using SolverSignal = Signal<const IRopeSolver&>;
    using StepSignal = Signal<const IRopeSolver&, float>;
    using TearSignal = Signal<const IRopeSolver&, RopeHandle, int>;

    virtual ~IRopeSolver() = default;

    /// Particle-particle contacts after every step (also when empty).
    ContactReport& ParticleContacts() { return _particleContacts; }
    /// Particle-collider contacts after every step (also when empty), raised after the particle report.
    ContactReport& ColliderContacts() { return _colliderContacts; }
    /// Ray query answers after every step (also when empty), raised after both contact reports.
    QueryReport& QueryResults() { return _queryResults; }
    /// Once, at the start of the first step, before anything is simulated.
    SolverSignal& Initialised() { return _initialised; }
    /// After every step, after its reports; carries the step length.
    StepSignal& StepEnded() { return _stepEnded; }
    /// An element that went over its rope's tear resistance was torn (rope, element index).
    TearSignal& ElementTorn() { return _elementTorn; }

    // Ropes
    virtual RopeHandle CreateRope(const RopeDesc& desc) = 0;
    /// Frees the rope's particles, its attachments and its cursor.
    virtual void DestroyRope(RopeHandle rope) = 0;
    virtual bool IsAlive(RopeHandle rope) const = 0;
    /// Solver indices of the rope's particles in rope order (empty for a dead handle).
    virtual std::span<const int> RopeParticles(RopeHandle rope) const = 0;
    virtual std::span<const StructuralElement> RopeElements(RopeHandle rope) const = 0;
    virtual float RopeLength(RopeHandle rope) const = 0;
    virtual float RopeRestLength(RopeHandle rope) const = 0;
    /// Tears one structural element now and rebuilds the rope's constraints.
    virtual bool TearElement(RopeHandle rope, int elementIndex) = 0;

    // Length cursor
    /// Asks for a signed rest-length change, applied at the start of the next step.
    virtual void ChangeLength(RopeHandle rope, float delta) = 0;
    virtual void SetCursor(RopeHandle rope, float mu, bool direction) = 0;
    virtual void SetCursorDirection(RopeHandle rope, bool direction) = 0;
    virtual bool CursorDirection(RopeHandle rope) const = 0;

    // Particles by solver index
    virtual int ParticleCount() const = 0;
    virtual Vector4 Position(int particle) const = 0;
    virtual void SetPosition(int particle, const Vector4& position) = 0;
    virtual Vector4 Velocity(int particle) const = 0;
    virtual void SetVelocity(int particle, const Vector4& velocity) = 0;
    virtual float ParticleRadius(int particle) const = 0;

    // Tables
    virtual int SimplexCount() const = 0;
    /// First (for ropes: only) particle of a simplex, -1 when out of range.
    virtual int SimplexParticle(int simplex) const = 0;
    /// The rope a particle belongs to (invalid when free).
    virtual RopeHandle ParticleRope(int particle) const = 0;
    virtual int ColliderCount() const = 0;
    /// The physics collider behind a solver collider index (invalid when removed).
    virtual ColliderHandle ColliderAt(int colliderIndex) const = 0;

    // Colliders, rigid bodies and attachments
    /// Wraps a physics collider; returns its solver collider index.
    virtual int AddCollider(ColliderHandle collider, CollisionFilter filter = kDefaultCollisionFilter) = 0;
    virtual void RemoveCollider(int colliderIndex) = 0;
    /// Wraps a physics rigid body. While `kinematicForParticles` is set, particles treat the body
    /// as kinematic and never push it. Returns the wrapper index.
    virtual int AddRigidbody(BodyHandle body, bool kinematicForParticles) = 0;
    virtual void SetKinematicForParticles(int rigidbody, bool kinematicForParticles) = 0;
    virtual bool KinematicForParticles(int rigidbody) const = 0;
    /// Ties a rope particle (index in the rope; negative counts from the end) to a solver
    /// collider. It starts enabled and keeps the offset it has when enabled.
    virtual AttachmentHandle Attach(RopeHandle rope, int particleInRope, int colliderIndex,
                                    AttachmentType type) = 0;
    virtual void SetAttachmentEnabled(AttachmentHandle attachment, bool enabled) = 0;
    virtual bool IsAttachmentEnabled(AttachmentHandle attachment) const = 0;
    virtual void DestroyAttachment(AttachmentHandle attachment) = 0;

    // World
    virtual Vector3 Gravity() const = 0;
    virtual void SetGravity(const Vector3& gravity) = 0;
    /// A horizontal plane particles rest on.
    virtual void SetFloor(bool enabled, float height = 0) = 0;
    virtual bool FloorEnabled() const = 0;
    virtual float FloorHeight() const = 0;

    // Queries and stepping
    /// Queues a ray query; it is answered in the query report of the next step. Returns its index.
    virtual int EnqueueRaycast(const RayQuery& query) = 0;
    virtual void Step(float dt) = 0;

protected:
    ContactReport _particleContacts{"a particle contact handler"};
    ContactReport _colliderContacts{"a collider contact handler"};
    QueryReport _queryResults{"a query result handler"};
    SolverSignal _initialised{"a solver start handler"};
    StepSignal _stepEnded{"a step end handler"};
    TearSignal _elementTorn{"a rope tear handler"};
};

} // namespace pr
