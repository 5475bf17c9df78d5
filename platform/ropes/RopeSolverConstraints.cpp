/*
 * Turns the ropes and attachments into the flat arrays the solver iterates over, and solves two of
 * the constraint kinds built from them. RebuildConstraints fills the chains, bends, pins and
 * per-particle tables, which the pair search and contact code then look up by particle or rope
 * slot. PrepareGains must run on a constraint list before it is solved, because the solve reads
 * the stored gain. SolveBends and SolveDynamicPins move positions in place, so each constraint
 * sees the corrections of those before it.
 */
#include "platform/ropes/RopeSolver.h"
#include "platform/ropes/RopeSolverMath.h"

#include <algorithm>
#include <cmath>

namespace pr {

using namespace rope_math;

void RopeSolver::RebuildConstraints() {
    _topologyDirty = false;
    // Listed pairs depend on rope order, exclusion and neighbours, all of which are rewritten
    // below.
    _pairListValid = false;
    const std::size_t n = static_cast<std::size_t>(_particles.Count());
    _chains.Clear();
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
        // With radius 0.05, spacing 0.05 and margin 0.02 this is ceil(2.4) = 3: particles up to
        // three places apart would touch at rest, so they are never paired. INT32_MAX excludes the
        // whole rope from itself.
        _exclusion[slot] =
            d.selfCollision
                ? std::max(1, static_cast<int>(std::ceil((2 * d.radius + kContactReportMargin) / d.spacing)))
                : INT32_MAX;
        const auto& elements = rope.Elements();
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const auto& e = elements[k];
            // A tear between two elements starts a new chain.
            if (k == 0 || elements[k - 1].particle2 != e.particle1) _chains.BeginChain(e.particle1);
            _chains.Link(e.particle2, e.restLength, d.stretchCompliance);
            _nextInRope[static_cast<std::size_t>(e.particle1)] = e.particle2;
            _prevInRope[static_cast<std::size_t>(e.particle2)] = e.particle1;
        }
        // Leaves only this rope's callback; the remaining ropes are still visited.
        if (d.bendCompliance < 0) return;
        for (std::size_t k = 1; k < elements.size(); ++k) {
            if (elements[k - 1].particle2 != elements[k].particle1) continue; // a tear lies between
            _bends.push_back({elements[k - 1].particle1, elements[k].particle2,
                              elements[k - 1].restLength + elements[k].restLength, d.bendCompliance, 0});
        }
    });
    // Copied into each place so that the pair loops find rope, order and exclusion in one record.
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
        // A collider that isn't found gives size 0, so the span covers just the tied particle. An
        // extent of 0.18 at spacing 0.05 covers four particles to each side.
        float size = collider ? Extent(collider->Shape().LocalBounds()) : 0.0f;
        const RopeActor* rope = _ropes.AtSlot(static_cast<std::uint32_t>(_particles.actor[p]));
        float spacing = rope ? rope->Desc().spacing : 1.0f;
        // Recorded before the enabled and bind checks: a disabled or unbound attachment makes no
        // pin but still suppresses contacts near its tie.
        _tiedSpans.push_back(
            {_particles.actor[p], a.collider, _places[p].order, static_cast<int>(std::ceil(size / spacing))});
        if (!a.enabled || a.needsBind) return;
        PinConstraint pin{a.particle, a.collider, a.localPoint};
        (a.type == AttachmentType::Static ? _staticPins : _dynamicPins).push_back(pin);
    });
    // Spans grouped by collider, so a contact looks only at its own collider's ties.
    std::stable_sort(_tiedSpans.begin(), _tiedSpans.end(),
                     [](const TiedSpan& a, const TiedSpan& b) { return a.collider < b.collider; });
    // Counts go one slot up, then a running sum turns them into offsets: 2, 0 and 1 spans give 0,
    // 2, 2, 3. IsTiedTo reads collider c's spans from entry c up to entry c + 1.
    _tiedSpanStart.assign(_colliders.size() + 1, 0);
    for (const TiedSpan& span : _tiedSpans)
        if (span.collider >= 0 && span.collider < static_cast<int>(_colliders.size()))
            ++_tiedSpanStart[static_cast<std::size_t>(span.collider) + 1];
    for (std::size_t c = 0; c < _colliders.size(); ++c)
        _tiedSpanStart[c + 1] += _tiedSpanStart[c];
}

void RopeSolver::PrepareGains(std::vector<DistanceConstraint>& constraints, float h) {
    // Compliance is scaled by the substep, so gains go stale when h or a particle weight changes.
    // Weights of 10 each, compliance 1e-6 and h 0.005 give 1 / (20 + 0.04).
    const float invH2 = 1.0f / (h * h);
    for (auto& c : constraints) {
        float wSum = _w[static_cast<std::size_t>(c.a)] + _w[static_cast<std::size_t>(c.b)];
        c.gain = wSum > 0 ? 1.0f / (wSum + c.compliance * invH2) : 0.0f;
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
        // The missing length along d, times the gain: at rest 0.1 and length 0.08 the factor is
        // 0.25, a vector 0.02 long before the gain.
        Vector3 corr = d * ((c.rest / len - 1.0f) * c.gain);
        SetXYZ(x[a], XYZ(x[a]) - corr * _w[a]);
        SetXYZ(x[b], XYZ(x[b]) + corr * _w[b]);
    }
}

void RopeSolver::SolveDynamicPins(float h) {
    auto& x = _particles.positions;
    const float alpha = _attachmentCompliance / (h * h);
    for (const auto& pin : _dynamicPins) {
        const ColliderState& state = _colliderStates[static_cast<std::size_t>(pin.collider)];
        auto p = static_cast<std::size_t>(pin.particle);
        float w = _w[p];
        // A zero weight would also divide by zero below when the compliance is zero.
        if (!state.posed || w == 0) continue;
        Vector3 target = state.pos1 + state.rot1 * pin.local;
        // Zero compliance closes the whole gap; alpha equal to w closes half of it.
        Vector3 corr = (target - XYZ(x[p])) * (w / (w + alpha));
        SetXYZ(x[p], XYZ(x[p]) + corr);
        Push(pin.collider, pin.particle, corr, target, h);
    }
}

} // namespace pr
