/*
 * Moves all ropes forward by one step and reports the outcome. Step first brings ropes, collider
 * poses, attachments and masses up to date, then runs kRopeSubsteps substeps that predict
 * positions, correct them through the constraint passes and derive velocities from the distance
 * covered. The passes share _w, the inverse masses, where 0 marks a particle that does not move by
 * itself. Tears, body impulses, contact lists and ray answers are worked out once the substeps are
 * done.
 */
#include "platform/ropes/RopeSolver.h"
#include "platform/ropes/RopeSolverMath.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

/// Highest particle speed kept between substeps; stops a violent hit from flinging ropes away.
constexpr float kMaxParticleSpeed = 50.0f;
/// Share of the stretch contacts forced on a rope that it keeps into the next substep: nearly all
/// while they go on holding it (no shaking against a pin), a small part once they have let go for
/// three fixed steps (then a fifth of it goes every substep, at most two metres a second).
constexpr ChainSolver::HoldShares kHeldStretchKept{0.995f, 0.8f, 3 * kRopeSubsteps, 2.0f};

} // namespace

using namespace rope_math;

RopeSolver::RopeSolver(PhysicsWorld& world) : _world(world) {}

void RopeSolver::Step(float dt) {
    if (!_initialisedRaised) {
        _initialisedRaised = true;
        _initialised.Emit(*this);
    }
    _stats = {};
    // The negated comparison lets NaN end up here too. Subscribers still get their reports, empty
    // and with length 0, and pending ray queries stay queued for the next valid step.
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Warning("Rope solver: step length must be a positive number; nothing simulated");
        _particleContactList.clear();
        _colliderContactList.clear();
        _answering.clear();
        _queryAnswers.clear();
        RaiseReports(0);
        return;
    }
    // The order matters: attachments can bind only once colliders have poses, and binding can mark
    // the topology dirty, so the rebuild comes after it and before the masses are read from the
    // pins.
    ApplyLengthChanges();
    UpdateColliders();
    BindAttachments();
    if (_topologyDirty) RebuildConstraints();
    PrepareMasses();
    EstimateMotion(dt);
    FindCandidates();
    const float h = dt / static_cast<float>(kRopeSubsteps);
    _chains.PrepareSubstep(h);
    PrepareGains(_bends, h);
    _pushes.assign(_bodies.size(), BodyPush{});
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (const Rigidbody* rb = _world.Body(_bodies[i].body)) _pushes[i].origin = rb->Position();
    for (int s = 0; s < kRopeSubsteps; ++s) {
        SetSubstepPoses(s);
        Substep(h);
    }
    TearOverstretched();
    ApplyBodyPushes();
    BuildContactReports();
    AnswerQueries();
    RaiseReports(dt);
}

void RopeSolver::RaiseReports(float dt) {
    _stats.particleContacts = static_cast<int>(_particleContactList.size());
    _stats.colliderContacts = static_cast<int>(_colliderContactList.size());
    _particleContacts.Emit(*this, std::span<const SolverContact>(_particleContactList));
    _colliderContacts.Emit(*this, std::span<const SolverContact>(_colliderContactList));
    _queryResults.Emit(*this, std::span<const QueryResult>(_queryAnswers));
    _stepEnded.Emit(*this, dt);
}

void RopeSolver::UpdateColliders() {
    // Which wrapper holds each body, so every collider finds its body's wrapper at once.
    std::fill(_wrapperOfBody.begin(), _wrapperOfBody.end(), -1);
    for (std::size_t b = 0; b < _bodies.size(); ++b) {
        std::uint32_t index = _bodies[b].body.index;
        if (!_bodies[b].body.IsValid()) continue;
        if (index >= _wrapperOfBody.size()) _wrapperOfBody.resize(index + 1, -1);
        _wrapperOfBody[index] = static_cast<int>(b);
    }
    _colliderStates.resize(_colliders.size());
    for (std::size_t c = 0; c < _colliders.size(); ++c) {
        ColliderState& state = _colliderStates[c];
        const Collider* collider = _world.GetCollider(_colliders[c].handle);
        if (!collider) {
            state = {};
            continue;
        }
        Pose pose = _world.ColliderPose(_colliders[c].handle);
        // A place whose collider changed must not inherit the old one's pose, or the new collider
        // would seem to travel from there within this step. Without an earlier pose, the step
        // starts and ends at the current one.
        if (!(state.handle == _colliders[c].handle)) state.hadPose = false;
        state.handle = _colliders[c].handle;
        state.previous = state.hadPose ? state.current : pose;
        state.current = pose;
        state.hadPose = state.posed = true;
        state.collides = collider->Enabled() && !collider->IsTrigger();
        state.shape = collider->Shape();
        state.filter = _colliders[c].filter;
        Bounds swept = _world.ColliderBounds(_colliders[c].handle);
        Vector3 shift = state.previous.position - state.current.position;
        swept.Encapsulate(Bounds(swept.center + shift, swept.Size()));
        state.swept = swept;
        // The turn adds the arc drawn at the shape's extent: a shift of 0.1, a turn of 30 degrees
        // and an extent of 0.5 give 0.1 + 0.524 * 0.5 = 0.362.
        float turn = Quaternion::Angle(state.previous.rotation, state.current.rotation) * Mathf::Deg2Rad;
        state.displacement = shift.Magnitude() + turn * Extent(state.shape.LocalBounds());
        state.body = -1;
        BodyHandle body = collider->Body();
        if (body.IsValid() && body.index < _wrapperOfBody.size()) {
            // The table is keyed by index alone, so the full handle is compared as well. Only a
            // wrapped, non-kinematic body that particles may push is recorded; otherwise -1 stays.
            int b = _wrapperOfBody[body.index];
            const Rigidbody* rb = _world.Body(body);
            if (b >= 0 && _bodies[static_cast<std::size_t>(b)].body == body &&
                !_bodies[static_cast<std::size_t>(b)].kinematicForParticles && rb && !rb->IsKinematic())
                state.body = b;
        }
    }
}

// An attachment whose collider has no pose yet keeps needsBind and is tried again next step.
// Particles still stand where the step begins, so the current pose would lose the collider's first
// move: with a collider going from 0 to 0.5 and a particle at 1, the offset is 1 and a static pin
// carries the particle to 1.5.
void RopeSolver::BindAttachments() {
    _attachments.ForEach([&](std::uint32_t, AttachmentRecord& a) {
        if (!a.enabled || !a.needsBind) return;
        if (a.collider < 0 || a.collider >= static_cast<int>(_colliderStates.size())) return;
        const ColliderState& state = _colliderStates[static_cast<std::size_t>(a.collider)];
        if (!state.posed) return;
        // The offset is taken against the pose the step starts from.
        a.localPoint = state.previous.InverseTransformPoint(
            XYZ(_particles.positions[static_cast<std::size_t>(a.particle)]));
        a.needsBind = false;
        _topologyDirty = true;
    });
}

// Starts from the particles' own values each step, so a particle regains its weight once its pin
// is gone. A pin to a collider without a pose leaves its particle moving freely.
void RopeSolver::PrepareMasses() {
    _w.assign(_particles.invMass.begin(), _particles.invMass.end());
    for (const auto& pin : _staticPins)
        if (_colliderStates[static_cast<std::size_t>(pin.collider)].posed)
            _w[static_cast<std::size_t>(pin.particle)] = 0;
}

// Spreads each collider's move evenly over the substeps: if there were 4, substep 1 would run from
// 0.25 to 0.5 of the way. A substep starts at the pose where the one before it ended.
void RopeSolver::SetSubstepPoses(int substep) {
    const float t0 = static_cast<float>(substep) / kRopeSubsteps;
    const float t1 = static_cast<float>(substep + 1) / kRopeSubsteps;
    auto toMat = [](const Quaternion& q) {
        return Mat3{q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
    };
    for (ColliderState& state : _colliderStates) {
        if (!state.posed) continue;
        Pose a = Pose::Lerp(state.previous, state.current, t0);
        Pose b = Pose::Lerp(state.previous, state.current, t1);
        state.rot0 = toMat(a.rotation);
        state.rot1 = toMat(b.rotation);
        state.pos0 = a.position;
        state.pos1 = b.position;
    }
}

// Puts pinned particles where their collider stands at the end of the substep. Their velocity
// follows in FinishSubstep from the distance moved, so a released particle starts with the speed
// it was carried at.
void RopeSolver::PlaceCarriedParticles() {
    auto& x = _particles.positions;
    for (const auto& pin : _staticPins) {
        const ColliderState& state = _colliderStates[static_cast<std::size_t>(pin.collider)];
        if (state.posed)
            SetXYZ(x[static_cast<std::size_t>(pin.particle)], state.pos1 + state.rot1 * pin.local);
    }
}

void RopeSolver::Substep(float h) {
    const std::size_t n = static_cast<std::size_t>(_particles.Count());
    auto& x = _particles.positions;
    auto& prev = _particles.prevPositions;
    auto& v = _particles.velocities;
    const Vector4 g(_gravity * h, 0);
    for (std::size_t i = 0; i < n; ++i) {
        prev[i] = x[i];
        if (_w[i] == 0) continue;
        // The clamp matters for strong damping: 30 with h 0.05 gives 1 - 1.5, which would turn the
        // velocity around, so it is held at 0.
        float keep = std::max(0.0f, 1.0f - _damping[i] * h);
        Vector4 vi = (v[i] + g) * keep;
        vi.w = v[i].w;
        v[i] = vi;
        x[i].x += vi.x * h, x[i].y += vi.y * h, x[i].z += vi.z * h;
    }
    PlaceCarriedParticles();
    _chains.ResetMultipliers();
    // Each iteration is one Newton step of every chain; the second one settles what the first
    // overshoots where a rope lies nearly straight.
    for (int it = 0; it < _iterations; ++it) {
        _chains.Solve(_particles.positions, _w.data());
        SolveBends();
        // Noted before the last SolveDynamicPins, so stretch from those pins counts as forced on
        // the rope, like that from contacts and the floor.
        if (it + 1 == _iterations) _chains.RecordLengths(_particles.positions);
        SolveDynamicPins(h);
    }
    // Rope-rope contacts go between two collider passes: ropes squeezed against a pin by each
    // other end the substep outside the pin and close to apart.
    SolveColliderPairs(h);
    SolveSegmentPairs();
    SolveColliderPairs(h);
    FinishSubstep(h);
    _chains.HoldStretch(_particles.positions, _w.data(), kHeldStretchKept);
}

void RopeSolver::FinishSubstep(float h) {
    auto& x = _particles.positions;
    auto& prev = _particles.prevPositions;
    auto& v = _particles.velocities;
    const std::size_t n = static_cast<std::size_t>(_particles.Count());
    const float invH = 1.0f / h;
    const float floorY = _floorEnabled ? _floorHeight : -INFINITY;
    // One pass does the floor and the new velocities, so the particles are walked once.
    for (std::size_t i = 0; i < n; ++i) {
        float c = x[i].y - (floorY + _particles.radius[i]);
        // A centre at 0.03 with radius 0.05 over a floor at 0 gives c = -0.02, so the particle is
        // raised by 0.02 and loses a share of its sideways slide, worked out from friction times
        // that depth. Carried particles are left where their collider puts them.
        if (c < 0 && _w[i] != 0) {
            x[i].y -= c;
            float sx = x[i].x - prev[i].x, sz = x[i].z - prev[i].z;
            float k = FrictionShare(sx * sx + sz * sz, _friction[i] * -c);
            x[i].x -= sx * k, x[i].z -= sz * k;
        }
        // Velocity comes from the corrected positions, so what constraints, contacts and floor did
        // carries into the next substep. The cap scales a speed of 80 by 50 / 80 and leaves the
        // position alone.
        Vector3 vi = (XYZ(x[i]) - XYZ(prev[i])) * invH;
        float speed2 = vi.SqrMagnitude();
        if (speed2 > kMaxParticleSpeed * kMaxParticleSpeed) vi *= kMaxParticleSpeed / std::sqrt(speed2);
        SetXYZ(v[i], vi);
    }
}

// Tears at most one element per rope and step, the most stretched one. Strain is length over rest
// length, so a limit of 1.5 tears an element of 0.1 once it is longer than 0.15; a limit of 0 or
// less turns tearing off.
void RopeSolver::TearOverstretched() {
    struct Tear {
        RopeHandle rope;
        int element;
    };
    // Collected first and torn afterwards, so neither a tear nor a handler of the torn signal
    // changes the ropes while they are being walked.
    std::vector<Tear> tears;
    _ropes.ForEach([&](std::uint32_t slot, RopeActor& rope) {
        float limit = rope.Desc().tearResistance;
        if (limit <= 0) return;
        int worst = -1;
        float worstStrain = limit;
        const auto& elements = rope.Elements();
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const auto& e = elements[k];
            if (e.restLength <= 0) continue;
            float strain =
                Vector3::Distance(XYZ(_particles.positions[static_cast<std::size_t>(e.particle1)]),
                                  XYZ(_particles.positions[static_cast<std::size_t>(e.particle2)])) /
                e.restLength;
            if (strain > worstStrain) worstStrain = strain, worst = static_cast<int>(k);
        }
        if (worst >= 0) tears.push_back({HandleOfSlot(static_cast<int>(slot)), worst});
    });
    for (const Tear& t : tears) {
        if (TearElement(t.rope, t.element)) _elementTorn.Emit(*this, t.rope, t.element);
    }
}

void RopeSolver::ApplyBodyPushes() {
    for (std::size_t b = 0; b < _pushes.size(); ++b) {
        const BodyPush& push = _pushes[b];
        if (push.linear.SqrMagnitude() == 0 && push.angular.SqrMagnitude() == 0) continue;
        Rigidbody* rb = _world.Body(_bodies[b].body);
        if (!rb || rb->IsKinematic() || _bodies[b].kinematicForParticles) continue;
        // Impulses were summed over the substeps of one step; the body feels their mean.
        rb->ApplyImpulse(push.linear / kRopeSubsteps, rb->Position());
        rb->ApplyAngularImpulse(push.angular / kRopeSubsteps);
    }
}

void RopeSolver::BuildContactReports() {
    EnsureTables();
    _particleContactList.clear();
    _colliderContactList.clear();
    const auto& x = _particles.positions;
    // Distances are measured again at the final positions, so a pair that moved apart drops out,
    // while one within the margin is reported even if it does not touch. The normal points from b
    // to a, or up when both centres coincide and give no direction.
    for (const Pair& pair : _pairs) {
        auto a = static_cast<std::size_t>(pair.a), b = static_cast<std::size_t>(pair.b);
        Vector3 d = XYZ(x[a]) - XYZ(x[b]);
        float len = d.Magnitude();
        float distance = len - _particles.radius[a] - _particles.radius[b];
        if (distance >= kContactReportMargin) continue;
        Vector3 n = len > 1e-7f ? d / len : Vector3::Up();
        _particleContactList.push_back({ParticleSimplex(pair.a), ParticleSimplex(pair.b), distance, n,
                                        XYZ(x[b]) + n * _particles.radius[b]});
    }
    for (const Pair& pair : _colliderPairs) {
        auto p = static_cast<std::size_t>(pair.a);
        const ColliderState& state = _colliderStates[static_cast<std::size_t>(pair.b)];
        Vector3 localNormal;
        Vector3 q = state.current.InverseTransformPoint(XYZ(x[p]));
        float distance = state.shape.SignedDistance(q, localNormal) - _particles.radius[p];
        if (distance >= kContactReportMargin) continue;
        Vector3 n = state.current.TransformDirection(localNormal);
        // Distance plus radius is the centre's own distance to the surface: a centre 0.07 away
        // with radius 0.05 has distance 0.02, and going back 0.07 along the normal lands on the
        // surface.
        Vector3 surface = XYZ(x[p]) - n * (distance + _particles.radius[p]);
        _colliderContactList.push_back({ParticleSimplex(pair.a), pair.b, distance, n, surface});
    }
}

// Gives at most one answer per query, its nearest hit. A ray without a direction gets none, so
// answers have to be matched by queryIndex and not by their place in the list.
void RopeSolver::AnswerQueries() {
    _queryAnswers.clear();
    _answering.swap(_pendingQueries);
    _pendingQueries.clear();
    const int n = _particles.Count();
    for (const PendingQuery& pending : _answering) {
        const RayQuery& q = pending.query;
        Vector3 dir = q.ray.direction.Normalized();
        if (dir.SqrMagnitude() == 0) continue;
        QueryResult best;
        best.queryIndex = pending.index;
        for (int i = 0; i < n; ++i) {
            auto ii = static_cast<std::size_t>(i);
            if (_particles.actor[ii] < 0 || !FiltersAccept(q.filter, _particles.filter[ii])) continue;
            if (q.onlyRope.IsValid() && !(ParticleRope(i) == q.onlyRope)) continue;
            Vector3 m = XYZ(_particles.positions[ii]) - q.ray.origin;
            float reach = _particles.radius[ii] + std::max(0.0f, q.thickness);
            float along = Vector3::Dot(m, dir);
            // The squared distance from the centre to the ray's line. A centre 5 ahead and 0.3 to
            // the side with reach 0.5 is hit at 5 - sqrt(0.25 - 0.09) = 4.6. An origin already
            // within reach counts as a hit at 0.
            float off2 = m.SqrMagnitude() - along * along;
            if (off2 > reach * reach) continue;
            float t = std::max(0.0f, along - std::sqrt(reach * reach - off2));
            if (along < 0 && m.SqrMagnitude() > reach * reach) continue; // behind the origin
            if (t > q.maxDistance || t >= best.distanceAlongRay) continue;
            best.simplexIndex = ParticleSimplex(i);
            best.colliderIndex = -1;
            best.distanceAlongRay = t;
            best.point = q.ray.origin + dir * t;
            best.normal = (best.point - XYZ(_particles.positions[ii])).Normalized();
        }
        // Colliders compete with the best particle and win only when strictly nearer. The ray is
        // tested in the collider's local space, where t keeps its meaning because a pose only
        // moves and turns.
        if (q.includeColliders) {
            for (std::size_t c = 0; c < _colliderStates.size(); ++c) {
                const ColliderState& state = _colliderStates[c];
                if (!state.collides || !FiltersAccept(q.filter, state.filter)) continue;
                float t;
                Vector3 localNormal;
                Vector3 o = state.current.InverseTransformPoint(q.ray.origin);
                Vector3 ld = state.current.InverseTransformDirection(dir);
                if (!state.shape.Raycast(o, ld, q.maxDistance, t, localNormal) || t >= best.distanceAlongRay)
                    continue;
                best.simplexIndex = -1;
                best.colliderIndex = static_cast<int>(c);
                best.distanceAlongRay = t;
                best.point = q.ray.origin + dir * t;
                best.normal = state.current.TransformDirection(localNormal);
            }
        }
        if (best.simplexIndex >= 0 || best.colliderIndex >= 0) _queryAnswers.push_back(best);
    }
}

} // namespace pr
