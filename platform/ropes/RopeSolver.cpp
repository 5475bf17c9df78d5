#include "platform/ropes/RopeSolver.h"

#include "platform/log/Log.h"
#include "platform/physics/ShapePenetration.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

/// Highest particle speed kept between substeps; stops a violent hit from flinging ropes away.
constexpr float kMaxParticleSpeed = 50.0f;

Vector3 XYZ(const Vector4& v) { return {v.x, v.y, v.z}; }
void SetXYZ(Vector4& v, const Vector3& p) { v.x = p.x, v.y = p.y, v.z = p.z; }

float Extent(const Bounds& b) { return b.extents.Magnitude() + b.center.Magnitude(); }

/// Where along the segment [a, b] (shape-local) the shape is nearest, as a fraction.
float NearestAlongSegment(const ShapeGeometry& shape, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = ab.SqrMagnitude();
    if (len2 < 1e-12f) return 0;
    if (shape.type != ShapeType::Box) {
        Vector3 c0, c1, onSegment, onCore;
        shape.Segment(c0, c1);
        ClosestPointsOfSegments(a, b, c0, c1, onSegment, onCore);
        return std::clamp(Vector3::Dot(onSegment - a, ab) / len2, 0.0f, 1.0f);
    }
    // The box distance is convex along a line: a short ternary search finds its low point.
    Vector3 n;
    float lo = 0, hi = 1;
    for (int i = 0; i < 12; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (shape.SignedDistance(a + ab * m1, n) <= shape.SignedDistance(a + ab * m2, n))
            hi = m2;
        else
            lo = m1;
    }
    return 0.5f * (lo + hi);
}

} // namespace

RopeSolver::RopeSolver(PhysicsWorld& world) : _world(world) {}

void RopeSolver::Step(float dt) {
    if (!_initialisedRaised) {
        _initialisedRaised = true;
        _initialised.Emit(*this);
    }
    _stats = {};
    if (!(dt > 0) || !std::isfinite(dt)) {
        Log::Warning("Rope solver: step length must be a positive number; nothing simulated");
        _particleContactList.clear();
        _colliderContactList.clear();
        _answering.clear();
        _queryAnswers.clear();
        RaiseReports(0);
        return;
    }
    ApplyLengthChanges();
    UpdateColliders();
    BindAttachments();
    if (_topologyDirty) RebuildConstraints();
    PrepareMasses();
    EstimateMotion(dt);
    FindCandidates();
    const float h = dt / static_cast<float>(kRopeSubsteps);
    PrepareGains(_distances, h);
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
        float turn = Quaternion::Angle(state.previous.rotation, state.current.rotation) * Mathf::Deg2Rad;
        state.displacement = shift.Magnitude() + turn * Extent(state.shape.LocalBounds());
        state.body = -1;
        BodyHandle body = collider->Body();
        if (body.IsValid() && body.index < _wrapperOfBody.size()) {
            int b = _wrapperOfBody[body.index];
            const Rigidbody* rb = _world.Body(body);
            if (b >= 0 && _bodies[static_cast<std::size_t>(b)].body == body &&
                !_bodies[static_cast<std::size_t>(b)].kinematicForParticles && rb && !rb->IsKinematic())
                state.body = b;
        }
    }
}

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

void RopeSolver::RebuildConstraints() {
    _topologyDirty = false;
    _pairListValid = false;
    const std::size_t n = static_cast<std::size_t>(_particles.Count());
    _distances.clear();
    _oddDistances.clear();
    _bends.clear();
    _places.assign(n, RopePlace{-1, 0, 0});
    _damping.assign(n, 0);
    _friction.assign(n, 0);
    _exclusion.assign(_ropes.SlotCount(), 0);
    _ropeCarry.assign(_ropes.SlotCount(), 0);
    _maxRadius = 0;
    _nextInRope.assign(n, -1);
    _prevInRope.assign(n, -1);
    _stamp.assign(n, 0);
    _ropes.ForEach([&](std::uint32_t slot, const RopeActor& rope) {
        const RopeDesc& d = rope.Desc();
        const auto& particles = rope.Particles();
        for (std::size_t k = 0; k < particles.size(); ++k) {
            auto p = static_cast<std::size_t>(particles[k]);
            _places[p] = {static_cast<int>(slot), static_cast<int>(k), 0};
            _damping[p] = std::max(0.0f, d.damping);
            _friction[p] = std::max(0.0f, d.friction);
        }
        _maxRadius = std::max(_maxRadius, d.radius);
        _exclusion[slot] =
            d.selfCollision
                ? std::max(1, static_cast<int>(std::ceil((2 * d.radius + kContactReportMargin) / d.spacing)))
                : INT32_MAX;
        const auto& elements = rope.Elements();
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const auto& e = elements[k];
            // Even elements first, odd ones after: within each half no two share a particle, so
            // the sweep has no chain of dependent updates.
            auto& half = k % 2 == 0 ? _distances : _oddDistances;
            half.push_back({e.particle1, e.particle2, e.restLength, d.stretchCompliance, 0});
            _nextInRope[static_cast<std::size_t>(e.particle1)] = e.particle2;
            _prevInRope[static_cast<std::size_t>(e.particle2)] = e.particle1;
        }
        if (d.bendCompliance < 0) return;
        for (std::size_t k = 1; k < elements.size(); ++k) {
            if (elements[k - 1].particle2 != elements[k].particle1) continue; // a tear lies between
            _bends.push_back({elements[k - 1].particle1, elements[k].particle2,
                              elements[k - 1].restLength + elements[k].restLength, d.bendCompliance, 0});
        }
    });
    _distances.insert(_distances.end(), _oddDistances.begin(), _oddDistances.end());
    for (auto& place : _places)
        if (place.rope >= 0) place.exclusion = _exclusion[static_cast<std::size_t>(place.rope)];
    _staticPins.clear();
    _dynamicPins.clear();
    _tiedSpans.clear();
    _attachments.ForEach([&](std::uint32_t, const AttachmentRecord& a) {
        if (!_particles.IsActive(a.particle)) return;
        auto p = static_cast<std::size_t>(a.particle);
        // Near its tie point a rope lies inside its own pin; only the rest of it may touch the pin.
        const Collider* collider = _world.GetCollider(ColliderAt(a.collider));
        float size = collider ? Extent(collider->Shape().LocalBounds()) : 0.0f;
        const RopeActor* rope = _ropes.AtSlot(static_cast<std::uint32_t>(_particles.actor[p]));
        float spacing = rope ? rope->Desc().spacing : 1.0f;
        _tiedSpans.push_back(
            {_particles.actor[p], a.collider, _places[p].order, static_cast<int>(std::ceil(size / spacing))});
        if (!a.enabled || a.needsBind) return;
        PinConstraint pin{a.particle, a.collider, a.localPoint};
        (a.type == AttachmentType::Static ? _staticPins : _dynamicPins).push_back(pin);
    });
    // Spans grouped by collider, so a contact looks only at its own collider's ties.
    std::stable_sort(_tiedSpans.begin(), _tiedSpans.end(),
                     [](const TiedSpan& a, const TiedSpan& b) { return a.collider < b.collider; });
    _tiedSpanStart.assign(_colliders.size() + 1, 0);
    for (const TiedSpan& span : _tiedSpans)
        if (span.collider >= 0 && span.collider < static_cast<int>(_colliders.size()))
            ++_tiedSpanStart[static_cast<std::size_t>(span.collider) + 1];
    for (std::size_t c = 0; c < _colliders.size(); ++c)
        _tiedSpanStart[c + 1] += _tiedSpanStart[c];
}

void RopeSolver::PrepareMasses() {
    _w.assign(_particles.invMass.begin(), _particles.invMass.end());
    for (const auto& pin : _staticPins)
        if (_colliderStates[static_cast<std::size_t>(pin.collider)].posed)
            _w[static_cast<std::size_t>(pin.particle)] = 0;
}

void RopeSolver::EstimateMotion(float dt) {
    const std::size_t n = static_cast<std::size_t>(_particles.Count());
    std::fill(_ropeCarry.begin(), _ropeCarry.end(), 0.0f);
    for (const auto* pins : {&_staticPins, &_dynamicPins}) {
        for (const auto& pin : *pins) {
            const ColliderState& state = _colliderStates[static_cast<std::size_t>(pin.collider)];
            if (!state.posed) continue;
            float moved = Vector3::Distance(state.previous.TransformPoint(pin.local),
                                            state.current.TransformPoint(pin.local));
            int slot = _particles.actor[static_cast<std::size_t>(pin.particle)];
            _ropeCarry[static_cast<std::size_t>(slot)] =
                std::max(_ropeCarry[static_cast<std::size_t>(slot)], moved);
        }
    }
    const float fall = 0.5f * _gravity.Magnitude() * dt * dt;
    _expansion.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (_particles.actor[i] < 0) continue;
        // Constraints and contacts can speed a particle up within the step: allow for twice its
        // speed and a quarter of its radius on top of gravity and what its ties carry it.
        _expansion[i] = 2 * XYZ(_particles.velocities[i]).Magnitude() * dt + fall +
                        0.25f * _particles.radius[i] +
                        _ropeCarry[static_cast<std::size_t>(_particles.actor[i])];
    }
    // Particles in the path of a fast collider may be shoved that far.
    const float cap = SlowReach();
    for (const ColliderState& state : _colliderStates) {
        if (!state.collides || state.displacement <= cap) continue;
        Vector3 lo = state.swept.Min() - Vector3::One() * (_maxRadius + kContactReportMargin);
        Vector3 hi = state.swept.Max() + Vector3::One() * (_maxRadius + kContactReportMargin);
        Bounds box;
        box.SetMinMax(lo, hi);
        for (std::size_t i = 0; i < n; ++i)
            if (_particles.actor[i] >= 0 && box.Contains(XYZ(_particles.positions[i])))
                _expansion[i] = std::max(_expansion[i], state.displacement);
    }
}

bool RopeSolver::AcceptPair(int a, int b) const {
    // Same-rope neighbours were dropped by the caller.
    return FiltersAccept(_particles.filter[static_cast<std::size_t>(a)],
                         _particles.filter[static_cast<std::size_t>(b)]);
}

float RopeSolver::SlowReach() const {
    // Particles that move less than half a radius in a step share small cells; the rest are
    // looked up one by one. Resting and gently moving ropes stay below it.
    return 0.5f * _maxRadius;
}

bool RopeSolver::IsTiedTo(int particle, int collider) const {
    auto p = static_cast<std::size_t>(particle);
    auto c = static_cast<std::size_t>(collider);
    if (c + 1 >= _tiedSpanStart.size()) return false;
    for (int k = _tiedSpanStart[c]; k < _tiedSpanStart[c + 1]; ++k) {
        const TiedSpan& span = _tiedSpans[static_cast<std::size_t>(k)];
        if (span.rope == _particles.actor[p] && std::abs(span.order - _places[p].order) <= span.reach)
            return true;
    }
    return false;
}

void RopeSolver::AddPairIfNear(int a, int b) {
    auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    const RopePlace& pa = _places[ia];
    const RopePlace& pb = _places[ib];
    if (pa.rope == pb.rope && std::abs(pa.order - pb.order) <= pa.exclusion) return;
    float reach = _particles.radius[ia] + _particles.radius[ib] + _expansion[ia] + _expansion[ib] +
                  2 * Skin() + kContactReportMargin;
    Vector4 d = _particles.positions[ia] - _particles.positions[ib];
    if (d.x * d.x + d.y * d.y + d.z * d.z > reach * reach) return;
    if (!AcceptPair(a, b)) return;
    _pairs.push_back({a, b});
}

void RopeSolver::FindCandidates() {
    if (!PairListHolds()) BuildPairList();
    FindColliderCandidates();
    _stats.particles = static_cast<int>(_slow.size() + _fast.size());
    _stats.fastParticles = static_cast<int>(_fast.size());
    _stats.candidatePairs = static_cast<int>(_pairs.size());
    _stats.colliderCandidates = static_cast<int>(_colliderPairs.size());
}

float RopeSolver::Skin() const { return 0.5f * _maxRadius; }

bool RopeSolver::PairListHolds() const {
    if (!_pairListValid || _builtAt.size() != _particles.positions.size()) return false;
    // A pair missing from the list was farther apart than both reaches plus two skins when the
    // list was built; it stays out of reach while each particle's travel since then and its
    // reach now fit in its reach then plus one skin.
    const float skin = Skin();
    const std::size_t n = _builtAt.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (_particles.actor[i] < 0) continue;
        Vector4 d = _particles.positions[i] - _builtAt[i];
        float room = _builtExpansion[i] + skin - _expansion[i];
        if (room < 0 || d.x * d.x + d.y * d.y + d.z * d.z > room * room) return false;
        // A list built while the ropes moved fast holds far too many pairs once they slow down.
        if (room > 1.5f * skin) return false;
    }
    return true;
}

void RopeSolver::BuildPairList() {
    const int n = _particles.Count();
    const float cap = SlowReach(), skin2 = 2 * Skin();
    _slow.clear();
    _fast.clear();
    for (int i = 0; i < n; ++i) {
        if (_particles.actor[static_cast<std::size_t>(i)] < 0) continue;
        (_expansion[static_cast<std::size_t>(i)] > cap ? _fast : _slow).push_back(i);
    }
    // Any two slow particles that can meet before the list runs out lie in neighbouring cells.
    _hash.Build(_slow, _particles.positions, 2 * (_maxRadius + cap) + skin2 + kContactReportMargin);
    _pairs.clear();
    // Most neighbours in a cell are the next few particles of the same rope: drop them first.
    const RopePlace* place = _places.data();
    const float* radius = _particles.radius.data();
    const float* expansion = _expansion.data();
    const Vector4* positions = _particles.positions.data();
    _hash.ForEachNeighbourPair([&](int a, int b) {
        const RopePlace& pa = place[a];
        const RopePlace& pb = place[b];
        if (pa.rope == pb.rope && std::abs(pa.order - pb.order) <= pa.exclusion) return;
        auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
        float reach = radius[ia] + radius[ib] + expansion[ia] + expansion[ib] + skin2 + kContactReportMargin;
        const Vector4 d = positions[ia] - positions[ib];
        if (d.x * d.x + d.y * d.y + d.z * d.z > reach * reach) return;
        if (AcceptPair(a, b)) _pairs.push_back({a, b});
    });
    const Vector3 one = Vector3::One();
    for (std::size_t f = 0; f < _fast.size(); ++f) {
        int a = _fast[f];
        auto ia = static_cast<std::size_t>(a);
        Vector3 p = XYZ(_particles.positions[ia]);
        float reach =
            _expansion[ia] + _particles.radius[ia] + _maxRadius + cap + skin2 + kContactReportMargin;
        _hash.ForEachInBox(p - one * reach, p + one * reach, [&](int b) { AddPairIfNear(a, b); });
        for (std::size_t g = f + 1; g < _fast.size(); ++g)
            AddPairIfNear(a, _fast[g]);
    }
    _builtAt.assign(_particles.positions.begin(), _particles.positions.end());
    _builtExpansion.assign(_expansion.begin(), _expansion.end());
    _pairListValid = true;
    _stats.pairListBuilds = 1;
}

void RopeSolver::FindColliderCandidates() {
    const float cap = SlowReach();
    const Vector3 one = Vector3::One();
    _colliderPairs.clear();
    _elementPairs.clear();
    for (std::size_t c = 0; c < _colliderStates.size(); ++c) {
        const ColliderState& state = _colliderStates[c];
        if (!state.collides) continue;
        Vector3 grow = one * (kContactReportMargin);
        auto consider = [&](int i) {
            auto ii = static_cast<std::size_t>(i);
            if (IsTiedTo(i, static_cast<int>(c))) return;
            if (!FiltersAccept(_particles.filter[ii], state.filter)) return;
            Vector3 p = XYZ(_particles.positions[ii]);
            Vector3 r = one * (_particles.radius[ii] + _expansion[ii]);
            Bounds box(p, r * 2.0f);
            Bounds target;
            target.SetMinMax(state.swept.Min() - grow, state.swept.Max() + grow);
            if (box.Intersects(target)) _colliderPairs.push_back({i, static_cast<int>(c)});
        };
        // The hash holds where particles were when the list was built: up to a reach and a skin ago.
        Vector3 reach = one * (_maxRadius + cap + Skin() + kContactReportMargin);
        std::size_t first = _colliderPairs.size();
        _hash.ForEachInBox(state.swept.Min() - reach, state.swept.Max() + reach, consider);
        for (int i : _fast)
            consider(i);
        AddElementPairs(first, _colliderPairs.size(), static_cast<int>(c));
    }
}

void RopeSolver::AddElementPairs(std::size_t first, std::size_t last, int collider) {
    // Elements are pushed out whole, so a collider cannot slip between two stretched-apart particles.
    if (++_stampValue == INT32_MAX) std::fill(_stamp.begin(), _stamp.end(), 0), _stampValue = 1;
    for (std::size_t k = first; k < last; ++k)
        _stamp[static_cast<std::size_t>(_colliderPairs[k].a)] = _stampValue;
    for (std::size_t k = first; k < last; ++k) {
        int p = _colliderPairs[k].a;
        int next = _nextInRope[static_cast<std::size_t>(p)], prev = _prevInRope[static_cast<std::size_t>(p)];
        if (next >= 0 && !IsTiedTo(next, collider)) _elementPairs.push_back({p, next, collider});
        if (prev >= 0 && _stamp[static_cast<std::size_t>(prev)] != _stampValue && !IsTiedTo(prev, collider))
            _elementPairs.push_back({prev, p, collider});
    }
}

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

void RopeSolver::Substep(float h) {
    const std::size_t n = static_cast<std::size_t>(_particles.Count());
    auto& x = _particles.positions;
    auto& prev = _particles.prevPositions;
    auto& v = _particles.velocities;
    const Vector4 g(_gravity * h, 0);
    for (std::size_t i = 0; i < n; ++i) {
        prev[i] = x[i];
        if (_w[i] == 0) continue;
        float keep = std::max(0.0f, 1.0f - _damping[i] * h);
        Vector4 vi = (v[i] + g) * keep;
        vi.w = v[i].w;
        v[i] = vi;
        x[i].x += vi.x * h, x[i].y += vi.y * h, x[i].z += vi.z * h;
    }
    for (const auto& pin : _staticPins) {
        const ColliderState& state = _colliderStates[static_cast<std::size_t>(pin.collider)];
        if (state.posed)
            SetXYZ(x[static_cast<std::size_t>(pin.particle)], state.pos1 + state.rot1 * pin.local);
    }
    for (int it = 0; it < _iterations; ++it) {
        SolveDistances();
        SolveBends();
        SolveDynamicPins(h);
    }
    // Rope-rope contacts go between two collider passes: ropes squeezed against a pin by each
    // other end the substep outside the pin and close to apart.
    SolveColliderPairs(h);
    SolveParticlePairs();
    SolveColliderPairs(h);
    FinishSubstep(h);
}

void RopeSolver::PrepareGains(std::vector<DistanceConstraint>& constraints, float h) {
    const float invH2 = 1.0f / (h * h);
    for (auto& c : constraints) {
        float wSum = _w[static_cast<std::size_t>(c.a)] + _w[static_cast<std::size_t>(c.b)];
        c.gain = wSum > 0 ? 1.0f / (wSum + c.compliance * invH2) : 0.0f;
    }
}

void RopeSolver::SolveDistances() {
    auto& x = _particles.positions;
    const float* w = _w.data();
    for (const auto& c : _distances) {
        auto a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
        float dx = x[b].x - x[a].x, dy = x[b].y - x[a].y, dz = x[b].z - x[a].z;
        float len2 = dx * dx + dy * dy + dz * dz;
        if (len2 < 1e-18f) continue;
        // lambda / len = -(len - rest) * gain / len = (rest / len - 1) * gain
        float s = (c.rest / std::sqrt(len2) - 1.0f) * c.gain;
        float sa = s * w[a], sb = s * w[b];
        x[a].x -= dx * sa, x[a].y -= dy * sa, x[a].z -= dz * sa;
        x[b].x += dx * sb, x[b].y += dy * sb, x[b].z += dz * sb;
    }
}

void RopeSolver::SolveBends() {
    auto& x = _particles.positions;
    for (const auto& c : _bends) {
        auto a = static_cast<std::size_t>(c.a), b = static_cast<std::size_t>(c.b);
        Vector3 d = XYZ(x[b]) - XYZ(x[a]);
        float len = d.Magnitude();
        // Bending only resists folding: the span may be shorter than straight, never longer.
        if (len < 1e-9f || len >= c.rest) continue;
        Vector3 corr = d * ((c.rest / len - 1.0f) * c.gain);
        SetXYZ(x[a], XYZ(x[a]) - corr * _w[a]);
        SetXYZ(x[b], XYZ(x[b]) + corr * _w[b]);
    }
}

void RopeSolver::Push(int collider, int particle, const Vector3& correction, const Vector3& at, float h) {
    int body = _colliderStates[static_cast<std::size_t>(collider)].body;
    float w = _w[static_cast<std::size_t>(particle)];
    if (body < 0 || w == 0) return;
    // The body takes the opposite of the impulse that moved the particle.
    Vector3 impulse = correction * (-1.0f / (w * h));
    BodyPush& push = _pushes[static_cast<std::size_t>(body)];
    push.linear += impulse;
    push.angular += Vector3::Cross(at - push.origin, impulse);
}

void RopeSolver::SolveDynamicPins(float h) {
    auto& x = _particles.positions;
    const float alpha = _attachmentCompliance / (h * h);
    for (const auto& pin : _dynamicPins) {
        const ColliderState& state = _colliderStates[static_cast<std::size_t>(pin.collider)];
        auto p = static_cast<std::size_t>(pin.particle);
        float w = _w[p];
        if (!state.posed || w == 0) continue;
        Vector3 target = state.pos1 + state.rot1 * pin.local;
        Vector3 corr = (target - XYZ(x[p])) * (w / (w + alpha));
        SetXYZ(x[p], XYZ(x[p]) + corr);
        Push(pin.collider, pin.particle, corr, target, h);
    }
}

void RopeSolver::SolveParticlePairs() {
    auto& x = _particles.positions;
    auto& prev = _particles.prevPositions;
    for (const Pair& pair : _pairs) {
        auto a = static_cast<std::size_t>(pair.a), b = static_cast<std::size_t>(pair.b);
        float wSum = _w[a] + _w[b];
        if (wSum == 0) continue;
        // The normal of the substep's start keeps fast particles from slipping through each other.
        Vector3 n = XYZ(prev[a]) - XYZ(prev[b]);
        const float reach = _particles.radius[a] + _particles.radius[b];
        // Most listed pairs are apart along that normal: tell without a square root.
        float along = Vector3::Dot(XYZ(x[a]) - XYZ(x[b]), n);
        if (along > 0 && along * along >= reach * reach * n.SqrMagnitude()) continue;
        float len0 = n.Magnitude();
        if (len0 < 1e-7f) {
            n = XYZ(x[a]) - XYZ(x[b]);
            len0 = n.Magnitude();
            if (len0 < 1e-7f) continue;
        }
        n /= len0;
        Vector3 xa = XYZ(x[a]), xb = XYZ(x[b]);
        float c = Vector3::Dot(xa - xb, n) - reach;
        if (c >= 0) continue;
        float depth = -c / wSum;
        xa += n * (depth * _w[a]);
        xb -= n * (depth * _w[b]);
        // Positional friction: cancel sliding up to mu times the penetration.
        Vector3 slide = (xa - XYZ(prev[a])) - (xb - XYZ(prev[b]));
        slide -= n * Vector3::Dot(slide, n);
        float slideLen = slide.Magnitude();
        float mu = 0.5f * (_friction[a] + _friction[b]);
        if (slideLen > 1e-9f) {
            Vector3 f = slide * (std::min(1.0f, mu * -c / slideLen) / wSum);
            xa -= f * _w[a];
            xb += f * _w[b];
        }
        SetXYZ(x[a], xa);
        SetXYZ(x[b], xb);
    }
}

void RopeSolver::SolveColliderPairs(float h) {
    for (const Pair& pair : _colliderPairs)
        SolveColliderContact(pair.a, pair.a, pair.b, h, false);
    // A stretched element can straddle a pin with both ends outside it: push its middle out too.
    for (const ElementPair& pair : _elementPairs)
        SolveColliderContact(pair.a, pair.b, pair.collider, h, true);
}

void RopeSolver::SolveColliderContact(int particleA, int particleB, int collider, float h,
                                      bool interiorOnly) {
    auto& x = _particles.positions;
    auto& prev = _particles.prevPositions;
    auto a = static_cast<std::size_t>(particleA), b = static_cast<std::size_t>(particleB);
    const bool single = a == b;
    float wa = _w[a], wb = single ? 0.0f : _w[b];
    if (wa == 0 && wb == 0) return;
    const ColliderState& state = _colliderStates[static_cast<std::size_t>(collider)];
    // Nearest surface point at the substep's start, carried along with the collider: a moving
    // collider sweeps ropes ahead of it instead of jumping past them.
    Vector3 qa = state.rot0.Transposed(XYZ(prev[a]) - state.pos0);
    Vector3 qb = single ? qa : state.rot0.Transposed(XYZ(prev[b]) - state.pos0);
    float t = single ? 0.0f : NearestAlongSegment(state.shape, qa, qb);
    if (interiorOnly && (t <= 0.0f || t >= 1.0f)) return; // the ends have their own contacts
    Vector3 localNormal;
    Vector3 q = Vector3::LerpUnclamped(qa, qb, t);
    float d = state.shape.SignedDistance(q, localNormal);
    Vector3 surface0 = q - localNormal * d;
    Vector3 surface = state.pos1 + state.rot1 * surface0;
    Vector3 n = state.rot1 * localNormal;
    Vector3 xa = XYZ(x[a]), xb = XYZ(x[b]);
    Vector3 point = Vector3::LerpUnclamped(xa, xb, t);
    float radius = _particles.radius[a] + (_particles.radius[b] - _particles.radius[a]) * t;
    float c = Vector3::Dot(point - surface, n) - radius;
    if (c >= 0) return;
    float ga = 1 - t, gb = t;
    float wSum = wa * ga * ga + wb * gb * gb;
    if (wSum == 0) return;
    Vector3 move = n * -c;
    // Positional friction on the contact point, relative to the moving surface.
    Vector3 before = Vector3::LerpUnclamped(XYZ(prev[a]), XYZ(prev[b]), t);
    Vector3 slide = (point + move - before) - (surface - (state.pos0 + state.rot0 * surface0));
    slide -= n * Vector3::Dot(slide, n);
    float slideLen = slide.Magnitude();
    float mu = 0.5f * (_friction[a] + _friction[b]);
    if (slideLen > 1e-9f) move -= slide * std::min(1.0f, mu * -c / slideLen);
    Vector3 corrA = move * (wa * ga / wSum);
    SetXYZ(x[a], xa + corrA);
    Push(collider, particleA, corrA, surface, h);
    if (single) return;
    Vector3 corrB = move * (wb * gb / wSum);
    SetXYZ(x[b], xb + corrB);
    Push(collider, particleB, corrB, surface, h);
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
        if (c < 0 && _w[i] != 0) {
            x[i].y -= c;
            float sx = x[i].x - prev[i].x, sz = x[i].z - prev[i].z;
            float slide2 = sx * sx + sz * sz;
            float grip = _friction[i] * -c;
            // Resting particles barely slide: static friction holds them without a square root.
            float k = slide2 <= grip * grip ? 1.0f : grip / std::sqrt(slide2);
            x[i].x -= sx * k, x[i].z -= sz * k;
        }
        Vector3 vi = (XYZ(x[i]) - XYZ(prev[i])) * invH;
        float speed2 = vi.SqrMagnitude();
        if (speed2 > kMaxParticleSpeed * kMaxParticleSpeed) vi *= kMaxParticleSpeed / std::sqrt(speed2);
        SetXYZ(v[i], vi);
    }
}

void RopeSolver::TearOverstretched() {
    struct Tear {
        RopeHandle rope;
        int element;
    };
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
        Vector3 surface = XYZ(x[p]) - n * (distance + _particles.radius[p]);
        _colliderContactList.push_back({ParticleSimplex(pair.a), pair.b, distance, n, surface});
    }
}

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
