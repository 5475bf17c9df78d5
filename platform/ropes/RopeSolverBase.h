/*
 * Holds the state that a concrete rope solver works on and the calls that edit it between steps.
 * Ropes and attachments sit in slot lists and are addressed by index and generation, whereas
 * colliders and bodies sit in plain vectors and are addressed by position. Most edits change this
 * state at once, but length changes, attachment offsets and raycasts are recorded and wait for the
 * derived solver. That solver reaches the state through the protected members and learns of
 * structural edits from _topologyDirty; the simplex tables are private and refresh themselves when
 * read.
 */
#pragma once

#include "platform/physics/SlotList.h"
#include "platform/ropes/IRopeSolver.h"
#include "platform/ropes/ParticleArrays.h"
#include "platform/ropes/RopeActor.h"

#include <vector>

namespace pr {

/// The bookkeeping every solver shares: particles, ropes, the collider and rigid-body tables,
/// attachments, the simplex table and queued queries. Solvers add their own Step.
class RopeSolverBase : public IRopeSolver {
public:
    RopeHandle CreateRope(const RopeDesc& desc) override;
    void DestroyRope(RopeHandle rope) override;
    bool IsAlive(RopeHandle rope) const override { return Rope(rope) != nullptr; }
    std::span<const int> RopeParticles(RopeHandle rope) const override;
    std::span<const StructuralElement> RopeElements(RopeHandle rope) const override;
    float RopeLength(RopeHandle rope) const override;
    float RopeRestLength(RopeHandle rope) const override;
    bool TearElement(RopeHandle rope, int elementIndex) override;

    void ChangeLength(RopeHandle rope, float delta) override;
    void SetCursor(RopeHandle rope, float mu, bool direction) override;
    void SetCursorDirection(RopeHandle rope, bool direction) override;
    bool CursorDirection(RopeHandle rope) const override;

    // Size of the particle index range, inactive particles included; SimplexCount gives the number
    // of active ones.
    int ParticleCount() const override { return _particles.Count(); }
    Vector4 Position(int particle) const override;
    void SetPosition(int particle, const Vector4& position) override;
    Vector4 Velocity(int particle) const override;
    void SetVelocity(int particle, const Vector4& velocity) override;
    float ParticleRadius(int particle) const override;

    int SimplexCount() const override;
    int SimplexParticle(int simplex) const override;
    RopeHandle ParticleRope(int particle) const override;
    int ColliderCount() const override { return static_cast<int>(_colliders.size()); }
    ColliderHandle ColliderAt(int colliderIndex) const override;

    int AddCollider(ColliderHandle collider, CollisionFilter filter = kDefaultCollisionFilter) override;
    void RemoveCollider(int colliderIndex) override;
    int AddRigidbody(BodyHandle body, bool kinematicForParticles) override;
    void SetKinematicForParticles(int rigidbody, bool kinematicForParticles) override;
    bool KinematicForParticles(int rigidbody) const override;
    AttachmentHandle Attach(RopeHandle rope, int particleInRope, int colliderIndex,
                            AttachmentType type) override;
    void SetAttachmentEnabled(AttachmentHandle attachment, bool enabled) override;
    bool IsAttachmentEnabled(AttachmentHandle attachment) const override;
    void DestroyAttachment(AttachmentHandle attachment) override;

    int EnqueueRaycast(const RayQuery& query) override;

    Vector3 Gravity() const override { return _gravity; }
    void SetGravity(const Vector3& gravity) override { _gravity = gravity; }
    // Leaving out the height sets it to 0, also when the floor is being switched off, so pass it
    // again to keep a raised floor.
    void SetFloor(bool enabled, float height = 0) override { _floorEnabled = enabled, _floorHeight = height; }
    bool FloorEnabled() const override { return _floorEnabled; }
    float FloorHeight() const override { return _floorHeight; }

    /// Simplex of a particle, -1 for a free particle.
    int ParticleSimplex(int particle) const;
    int PieceCount(RopeHandle rope) const;

protected:
    struct AttachmentRecord {
        RopeHandle rope;
        // Solver-wide particle index, valid as long as the rope lives; DestroyRope erases the
        // record along with it.
        int particle = -1;
        // Position in _colliders, which stays fixed because removal blanks an entry instead of
        // shifting the others.
        int collider = -1;
        AttachmentType type = AttachmentType::Static;
        bool enabled = true;
        bool needsBind = true; ///< the offset is taken at the next step from the current poses
        // Left at its default by Attach, so it has no meaning while needsBind is set.
        Vector3 localPoint;
    };
    struct ColliderEntry {
        // An invalid handle marks a free entry that AddCollider may fill again.
        ColliderHandle handle;
        CollisionFilter filter = kDefaultCollisionFilter;
    };
    struct BodyEntry {
        BodyHandle body;
        bool kinematicForParticles = false;
    };
    struct PendingQuery {
        int index = -1;
        RayQuery query;
    };

    // Null when the slot is empty or its generation differs from the handle's, so callers must
    // test the result.
    RopeActor* Rope(RopeHandle rope) { return _ropes.Get(rope.index, rope.generation); }
    const RopeActor* Rope(RopeHandle rope) const { return _ropes.Get(rope.index, rope.generation); }
    RopeHandle HandleOfSlot(int slot) const;
    bool IsPinned(int particle) const;
    /// Applies every rope's queued length change; true when any particle list changed.
    bool ApplyLengthChanges();
    // For edits that may add or remove particles. Edits to attachments or colliders set
    // _topologyDirty alone, as they leave the simplex numbering intact.
    void MarkTopologyChanged() { _topologyDirty = _tablesDirty = true; }
    void EnsureTables() const;

    ParticleArrays _particles;
    SlotList<RopeActor> _ropes;
    Vector3 _gravity{0, -9.81f, 0};
    bool _floorEnabled = true;
    float _floorHeight = 0;
    SlotList<AttachmentRecord> _attachments;
    std::vector<ColliderEntry> _colliders;
    std::vector<BodyEntry> _bodies;
    std::vector<PendingQuery> _pendingQueries;
    int _nextQueryIndex = 0;
    // Starts true so that the first step builds its constraints. The code here only raises it;
    // clearing it is left to the derived solver.
    bool _topologyDirty = true;

private:
    // Mutable, like the two tables below, because the const lookups rebuild them on demand through
    // EnsureTables.
    mutable bool _tablesDirty = true;
    mutable std::vector<int> _simplexParticle;
    // Inverse of _simplexParticle, with one entry per particle index and -1 for inactive
    // particles.
    mutable std::vector<int> _particleSimplex;
};

} // namespace pr
