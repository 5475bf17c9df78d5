/*
 * Creates, edits and destroys the ropes, colliders, bodies and attachments that a derived solver
 * simulates. Callers hold handles or table indices, and a rope handle that no longer resolves
 * makes a call do nothing or give an empty answer. Edits that affect constraints raise
 * _topologyDirty for the solver, while edits that may alter the set of particles also raise
 * _tablesDirty, which EnsureTables clears by renumbering the active particles at the next lookup.
 * Length changes and raycasts are only queued here, to be taken up through ApplyLengthChanges and
 * _pendingQueries.
 */
#include "platform/ropes/RopeSolverBase.h"

#include "platform/log/Log.h"

#include <cmath>
#include <string>

namespace pr {
namespace {

// All four components must pass, so a bad w is refused like a bad x, and infinities fail as NaN
// does.
bool IsFinite(const Vector4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

} // namespace

RopeHandle RopeSolverBase::CreateRope(const RopeDesc& desc) {
    // The actor learns its slot only once it has one, so its particles are tagged afterwards.
    auto key = _ropes.Emplace(desc, _particles, -1);
    int slot = static_cast<int>(key.index);
    for (int p : _ropes.AtSlot(key.index)->Particles())
        _particles.actor[static_cast<std::size_t>(p)] = slot;
    MarkTopologyChanged();
    return {key.index, key.generation};
}

void RopeSolverBase::DestroyRope(RopeHandle rope) {
    RopeActor* actor = Rope(rope);
    if (!actor) return;
    // Attachments go first: each record holds a bare particle index, which would otherwise outlive
    // the particle it names.
    _attachments.ForEach([&](std::uint32_t index, AttachmentRecord& a) {
        if (a.rope == rope) _attachments.Erase(index, _attachments.GenerationAt(index));
    });
    for (int p : actor->Particles())
        _particles.Free(p);
    // The loop above reads the particle list through the actor, so the slot must not be released
    // before that loop is done.
    _ropes.Erase(rope.index, rope.generation);
    MarkTopologyChanged();
}

// Turns a bare slot number, as stored per particle, back into a full handle by adding the slot's
// present generation. A negative or empty slot gives a default handle.
RopeHandle RopeSolverBase::HandleOfSlot(int slot) const {
    if (slot < 0 || !_ropes.AtSlot(static_cast<std::uint32_t>(slot))) return {};
    return {static_cast<std::uint32_t>(slot), _ropes.GenerationAt(static_cast<std::uint32_t>(slot))};
}

std::span<const int> RopeSolverBase::RopeParticles(RopeHandle rope) const {
    const RopeActor* actor = Rope(rope);
    return actor ? std::span<const int>(actor->Particles()) : std::span<const int>();
}

std::span<const StructuralElement> RopeSolverBase::RopeElements(RopeHandle rope) const {
    const RopeActor* actor = Rope(rope);
    return actor ? std::span<const StructuralElement>(actor->Elements())
                 : std::span<const StructuralElement>();
}

float RopeSolverBase::RopeLength(RopeHandle rope) const {
    const RopeActor* actor = Rope(rope);
    return actor ? actor->CurrentLength(_particles) : 0.0f;
}

float RopeSolverBase::RopeRestLength(RopeHandle rope) const {
    const RopeActor* actor = Rope(rope);
    return actor ? actor->RestLength() : 0.0f;
}

int RopeSolverBase::PieceCount(RopeHandle rope) const {
    const RopeActor* actor = Rope(rope);
    return actor ? actor->PieceCount() : 0;
}

// The actor decides whether the element can tear. When it refuses, or the rope is gone, nothing is
// marked and no rebuild follows.
bool RopeSolverBase::TearElement(RopeHandle rope, int elementIndex) {
    RopeActor* actor = Rope(rope);
    if (!actor || !actor->Tear(elementIndex)) return false;
    MarkTopologyChanged();
    return true;
}

void RopeSolverBase::ChangeLength(RopeHandle rope, float delta) {
    RopeActor* actor = Rope(rope);
    if (!actor) return;
    // A NaN must not reach the queue: it compares unequal to 0, so ApplyLengthChanges would not
    // skip it and would work it into the rope.
    if (!std::isfinite(delta)) {
        Log::Warning("Rope solver: ignored a length change that is not a number");
        return;
    }
    // The change waits in the actor until ApplyLengthChanges runs; until then the rope's particles
    // and elements stay as they were.
    actor->QueueLengthChange(delta);
}

void RopeSolverBase::SetCursor(RopeHandle rope, float mu, bool direction) {
    if (RopeActor* actor = Rope(rope)) actor->SetCursor(mu, direction);
}

void RopeSolverBase::SetCursorDirection(RopeHandle rope, bool direction) {
    if (RopeActor* actor = Rope(rope)) actor->SetCursorDirection(direction);
}

bool RopeSolverBase::CursorDirection(RopeHandle rope) const {
    const RopeActor* actor = Rope(rope);
    return actor && actor->CursorDirection();
}

// Scans the attachments on each call, so the cost grows with their number. The enabled flag is not
// looked at, which means a disabled attachment still counts as a pin.
bool RopeSolverBase::IsPinned(int particle) const {
    bool pinned = false;
    _attachments.ForEach(
        [&](std::uint32_t, const AttachmentRecord& a) { pinned = pinned || a.particle == particle; });
    return pinned;
}

bool RopeSolverBase::ApplyLengthChanges() {
    bool changed = false;
    auto pinned = [this](int particle) { return IsPinned(particle); };
    _ropes.ForEach([&](std::uint32_t slot, RopeActor& actor) {
        if (actor.PendingLengthChange() == 0) return;
        if (actor.ApplyPendingLengthChange(_particles, static_cast<int>(slot), pinned)) changed = true;
        // Raised even when the particle list stayed the same, so that the solver's constraints are
        // refreshed after any applied change. The simplex tables depend on the particle list alone
        // and are marked below only if it changed.
        _topologyDirty = true;
    });
    if (changed) MarkTopologyChanged();
    return changed;
}

// Checks the range but not whether the particle is active, unlike SetPosition, which ignores
// inactive ones. Outside the range the answer is a default vector.
Vector4 RopeSolverBase::Position(int particle) const {
    return particle >= 0 && particle < _particles.Count()
               ? _particles.positions[static_cast<std::size_t>(particle)]
               : Vector4();
}

void RopeSolverBase::SetPosition(int particle, const Vector4& position) {
    if (!_particles.IsActive(particle)) return;
    if (!IsFinite(position)) {
        Log::Warning("Rope solver: ignored a particle position that is not a number (particle " +
                     std::to_string(particle) + ")");
        return;
    }
    auto i = static_cast<std::size_t>(particle);
    // Both arrays get the same value, so the jump does not appear as a distance travelled between
    // the previous and the current position. The stored velocity is left alone.
    _particles.positions[i] = _particles.prevPositions[i] = position;
}

Vector4 RopeSolverBase::Velocity(int particle) const {
    return particle >= 0 && particle < _particles.Count()
               ? _particles.velocities[static_cast<std::size_t>(particle)]
               : Vector4();
}

void RopeSolverBase::SetVelocity(int particle, const Vector4& velocity) {
    if (!_particles.IsActive(particle)) return;
    if (!IsFinite(velocity)) {
        Log::Warning("Rope solver: ignored a particle velocity that is not a number (particle " +
                     std::to_string(particle) + ")");
        return;
    }
    _particles.velocities[static_cast<std::size_t>(particle)] = velocity;
}

float RopeSolverBase::ParticleRadius(int particle) const {
    return _particles.IsActive(particle) ? _particles.radius[static_cast<std::size_t>(particle)] : 0.0f;
}

// Gives active particles consecutive simplex numbers in index order. With four particles of which
// 1 is inactive, _simplexParticle becomes {0, 2, 3} and _particleSimplex becomes {0, -1, 1, 2}.
// The work is done once per change, on the first lookup after it, so a const getter can write the
// mutable tables.
void RopeSolverBase::EnsureTables() const {
    if (!_tablesDirty) return;
    _tablesDirty = false;
    _simplexParticle.clear();
    _particleSimplex.assign(static_cast<std::size_t>(_particles.Count()), -1);
    for (int p = 0; p < _particles.Count(); ++p) {
        if (!_particles.IsActive(p)) continue;
        _particleSimplex[static_cast<std::size_t>(p)] = static_cast<int>(_simplexParticle.size());
        _simplexParticle.push_back(p);
    }
}

int RopeSolverBase::SimplexCount() const {
    EnsureTables();
    return static_cast<int>(_simplexParticle.size());
}

int RopeSolverBase::SimplexParticle(int simplex) const {
    EnsureTables();
    return simplex >= 0 && simplex < static_cast<int>(_simplexParticle.size())
               ? _simplexParticle[static_cast<std::size_t>(simplex)]
               : -1;
}

int RopeSolverBase::ParticleSimplex(int particle) const {
    EnsureTables();
    return particle >= 0 && particle < static_cast<int>(_particleSimplex.size())
               ? _particleSimplex[static_cast<std::size_t>(particle)]
               : -1;
}

RopeHandle RopeSolverBase::ParticleRope(int particle) const {
    return _particles.IsActive(particle) ? HandleOfSlot(_particles.actor[static_cast<std::size_t>(particle)])
                                         : RopeHandle{};
}

// An index out of range and a slot emptied by RemoveCollider both give an invalid handle, so
// Attach can reject either with one test.
ColliderHandle RopeSolverBase::ColliderAt(int colliderIndex) const {
    return colliderIndex >= 0 && colliderIndex < ColliderCount()
               ? _colliders[static_cast<std::size_t>(colliderIndex)].handle
               : ColliderHandle{};
}

// Adding a collider that is already listed returns its existing index and leaves its filter as it
// was.
int RopeSolverBase::AddCollider(ColliderHandle collider, CollisionFilter filter) {
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        if (_colliders[i].handle == collider) return static_cast<int>(i);
    }
    // Emptied slots are reused before the table grows. After removing index 1 of three, the next
    // new collider gets 1 again, so an index kept from before the removal then names the new
    // collider.
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        if (!_colliders[i].handle.IsValid()) {
            _colliders[i] = {collider, filter};
            return static_cast<int>(i);
        }
    }
    _colliders.push_back({collider, filter});
    return ColliderCount() - 1;
}

void RopeSolverBase::RemoveCollider(int colliderIndex) {
    if (colliderIndex < 0 || colliderIndex >= ColliderCount()) return;
    _attachments.ForEach([&](std::uint32_t index, AttachmentRecord& a) {
        if (a.collider == colliderIndex) _attachments.Erase(index, _attachments.GenerationAt(index));
    });
    // The slot is blanked rather than erased from the vector, since erasing would shift later
    // colliders and break the indices held by callers and attachments.
    _colliders[static_cast<std::size_t>(colliderIndex)] = {};
    _topologyDirty = true;
}

// A body is listed once: adding it again updates the flag and returns the same index.
int RopeSolverBase::AddRigidbody(BodyHandle body, bool kinematicForParticles) {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        if (_bodies[i].body == body) {
            _bodies[i].kinematicForParticles = kinematicForParticles;
            return static_cast<int>(i);
        }
    }
    _bodies.push_back({body, kinematicForParticles});
    return static_cast<int>(_bodies.size()) - 1;
}

void RopeSolverBase::SetKinematicForParticles(int rigidbody, bool kinematicForParticles) {
    if (rigidbody >= 0 && rigidbody < static_cast<int>(_bodies.size()))
        _bodies[static_cast<std::size_t>(rigidbody)].kinematicForParticles = kinematicForParticles;
}

bool RopeSolverBase::KinematicForParticles(int rigidbody) const {
    return rigidbody >= 0 && rigidbody < static_cast<int>(_bodies.size()) &&
           _bodies[static_cast<std::size_t>(rigidbody)].kinematicForParticles;
}

AttachmentHandle RopeSolverBase::Attach(RopeHandle rope, int particleInRope, int colliderIndex,
                                        AttachmentType type) {
    const RopeActor* actor = Rope(rope);
    if (!actor || !ColliderAt(colliderIndex).IsValid()) {
        Log::Warning("Rope solver: an attachment needs a live rope and a solver collider");
        return {};
    }
    int count = static_cast<int>(actor->Particles().size());
    // Negative positions count from the end: in a rope of 10 particles, -1 becomes 9 and -10
    // becomes 0, while -11 becomes -1 and is rejected below.
    int index = particleInRope < 0 ? count + particleInRope : particleInRope;
    if (index < 0 || index >= count) {
        Log::Warning("Rope solver: attachment particle " + std::to_string(particleInRope) +
                     " is outside the rope");
        return {};
    }
    AttachmentRecord record;
    record.rope = rope;
    // Stored as the solver-wide particle index, not the position in the rope, so it can be
    // compared directly in IsPinned.
    record.particle = actor->Particles()[static_cast<std::size_t>(index)];
    record.collider = colliderIndex;
    record.type = type;
    auto key = _attachments.Emplace(record);
    _topologyDirty = true;
    return {key.index, key.generation};
}

void RopeSolverBase::SetAttachmentEnabled(AttachmentHandle attachment, bool enabled) {
    AttachmentRecord* a = _attachments.Get(attachment.index, attachment.generation);
    // Enabling an attachment that is already enabled stops here, which keeps its bound offset
    // instead of requesting a new one.
    if (!a || a->enabled == enabled) return;
    a->enabled = enabled;
    // Switching back on asks for a fresh offset, so the particle is held where it is by then
    // rather than pulled to its old place.
    a->needsBind = enabled;
    _topologyDirty = true;
}

bool RopeSolverBase::IsAttachmentEnabled(AttachmentHandle attachment) const {
    const AttachmentRecord* a = _attachments.Get(attachment.index, attachment.generation);
    return a && a->enabled;
}

void RopeSolverBase::DestroyAttachment(AttachmentHandle attachment) {
    // Erase reports whether the handle was still live, so destroying an attachment twice causes no
    // second rebuild.
    if (_attachments.Erase(attachment.index, attachment.generation)) _topologyDirty = true;
}

// Nothing is cast here. The query is stored with its number, which is also returned so that the
// caller can tell its answer from others.
int RopeSolverBase::EnqueueRaycast(const RayQuery& query) {
    int index = _nextQueryIndex++;
    _pendingQueries.push_back({index, query});
    return index;
}

} // namespace pr
