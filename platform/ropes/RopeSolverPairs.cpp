#include "platform/ropes/RopeSolver.h"
#include "platform/ropes/RopeSolverMath.h"

#include <algorithm>
#include <cmath>

namespace pr {
using namespace rope_math;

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
    const float reach = PairReach(a, b);
    Vector4 d = _particles.positions[ia] - _particles.positions[ib];
    if (d.x * d.x + d.y * d.y + d.z * d.z > reach * reach) return;
    if (!AcceptPair(a, b)) return;
    _pairs.push_back({a, b});
}

float RopeSolver::PairReach(int a, int b) const {
    // Two particles listed as a pair may meet before the list is rebuilt: both radii, how far
    // each may move in a step, a skin on each side and the report margin.
    auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
    return _particles.radius[ia] + _particles.radius[ib] + _expansion[ia] + _expansion[ib] + 2 * Skin() +
           kContactReportMargin;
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
    const Vector4* positions = _particles.positions.data();
    _hash.ForEachNeighbourPair([&](int a, int b) {
        const RopePlace& pa = place[a];
        const RopePlace& pb = place[b];
        if (pa.rope == pb.rope && std::abs(pa.order - pb.order) <= pa.exclusion) return;
        auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b);
        const float reach = PairReach(a, b);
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
    BuildSegmentPairs();
    for (ColliderCache& cache : _colliderCaches)
        cache.valid = false;
    _stats.pairListBuilds = 1;
}

void RopeSolver::BuildSegmentPairs() {
    // Contacts act between the capsules of elements. Every element at either listed particle
    // meets every element at the other; the pairs are listed once each, in a fixed order.
    const int* next = _nextInRope.data();
    const int* prev = _prevInRope.data();
    const RopePlace* place = _places.data();
    auto segmentsAt = [&](int p, int(&out)[2]) {
        int count = 0;
        // An element is named by its first particle; a particle without elements is a sphere.
        if (next[p] >= 0 || prev[p] < 0) out[count++] = p;
        if (prev[p] >= 0) out[count++] = prev[p];
        return count;
    };
    _segmentKeys.clear();
    for (const Pair& pair : _pairs) {
        int sa[2], sb[2];
        const int na = segmentsAt(pair.a, sa), nb = segmentsAt(pair.b, sb);
        for (int i = 0; i < na; ++i)
            for (int j = 0; j < nb; ++j) {
                const int s = sa[i], t = sb[j];
                const RopePlace& ps = place[s];
                const RopePlace& pt = place[t];
                // Elements whose nearest particles are too close along the rope never collide.
                if (ps.rope == pt.rope && std::abs(ps.order - pt.order) - 1 <= ps.exclusion) continue;
                const auto lo = static_cast<std::uint64_t>(std::min(s, t));
                const auto hi = static_cast<std::uint64_t>(std::max(s, t));
                _segmentKeys.push_back(lo << 32 | hi);
            }
    }
    std::sort(_segmentKeys.begin(), _segmentKeys.end());
    _segmentKeys.erase(std::unique(_segmentKeys.begin(), _segmentKeys.end()), _segmentKeys.end());
    _segmentPairs.clear();
    for (std::uint64_t key : _segmentKeys) {
        const int s = static_cast<int>(key >> 32), t = static_cast<int>(key & 0xFFFFFFFFu);
        _segmentPairs.push_back({s, next[s] >= 0 ? next[s] : s, t, next[t] >= 0 ? next[t] : t});
    }
}

void RopeSolver::FindColliderCandidates() {
    _colliderPairs.clear();
    _elementPairs.clear();
    _colliderCaches.resize(_colliderStates.size());
    const Vector3 one = Vector3::One();
    for (std::size_t c = 0; c < _colliderStates.size(); ++c) {
        const ColliderState& state = _colliderStates[c];
        ColliderCache& cache = _colliderCaches[c];
        if (!state.collides) {
            cache.valid = false;
            continue;
        }
        const int collider = static_cast<int>(c);
        // Slow particles near a collider are searched again only when the collider left the box
        // they were searched around (or the pair list was rebuilt): a board at rest searches nothing.
        if (!cache.valid || !(cache.handle == state.handle) || cache.filter != state.filter ||
            !Encloses(cache.around, state.swept))
            RebuildColliderCache(collider);
        _colliderPairs.insert(_colliderPairs.end(), cache.pairs.begin(), cache.pairs.end());
        _elementPairs.insert(_elementPairs.end(), cache.elements.begin(), cache.elements.end());
        // Fast particles are looked at every step where they are now.
        Bounds target;
        target.SetMinMax(state.swept.Min() - one * kContactReportMargin,
                         state.swept.Max() + one * kContactReportMargin);
        std::size_t first = _colliderPairs.size();
        for (int i : _fast) {
            auto ii = static_cast<std::size_t>(i);
            if (Touches(XYZ(_particles.positions[ii]), _particles.radius[ii] + _expansion[ii], target) &&
                MayTouch(i, collider))
                _colliderPairs.push_back({i, collider});
        }
        AddElementPairs(std::span<const Pair>(_colliderPairs).subspan(first), collider, _elementPairs);
    }
}

bool RopeSolver::Encloses(const Bounds& outer, const Bounds& inner) {
    const Vector3 a = outer.Min(), b = outer.Max(), c = inner.Min(), d = inner.Max();
    return c.x >= a.x && c.y >= a.y && c.z >= a.z && d.x <= b.x && d.y <= b.y && d.z <= b.z;
}

bool RopeSolver::Touches(const Vector3& centre, float reach, const Bounds& box) {
    const Vector3 lo = box.Min(), hi = box.Max();
    return centre.x + reach >= lo.x && centre.x - reach <= hi.x && centre.y + reach >= lo.y &&
           centre.y - reach <= hi.y && centre.z + reach >= lo.z && centre.z - reach <= hi.z;
}

bool RopeSolver::MayTouch(int particle, int collider) const {
    return !IsTiedTo(particle, collider) &&
           FiltersAccept(_particles.filter[static_cast<std::size_t>(particle)],
                         _colliderStates[static_cast<std::size_t>(collider)].filter);
}

void RopeSolver::RebuildColliderCache(int collider) {
    const ColliderState& state = _colliderStates[static_cast<std::size_t>(collider)];
    ColliderCache& cache = _colliderCaches[static_cast<std::size_t>(collider)];
    const float skin = Skin();
    const Vector3 one = Vector3::One();
    cache.valid = true;
    cache.handle = state.handle;
    cache.filter = state.filter;
    cache.around.SetMinMax(state.swept.Min() - one * skin, state.swept.Max() + one * skin);
    cache.pairs.clear();
    cache.elements.clear();
    Bounds target;
    target.SetMinMax(cache.around.Min() - one * kContactReportMargin,
                     cache.around.Max() + one * kContactReportMargin);
    // Tested where each particle was when the pair list was built, with its reach then and a
    // skin: while the list holds, every particle stays inside that.
    const Vector3 reach = one * (_maxRadius + SlowReach() + skin + kContactReportMargin);
    _hash.ForEachInBox(target.Min() - reach, target.Max() + reach, [&](int i) {
        auto ii = static_cast<std::size_t>(i);
        if (Touches(XYZ(_builtAt[ii]), _particles.radius[ii] + _builtExpansion[ii] + skin, target) &&
            MayTouch(i, collider))
            cache.pairs.push_back({i, collider});
    });
    AddElementPairs(cache.pairs, collider, cache.elements);
}

void RopeSolver::AddElementPairs(std::span<const Pair> candidates, int collider,
                                 std::vector<ElementPair>& out) {
    // Elements are pushed out whole, so a collider cannot slip between two stretched-apart particles.
    if (++_stampValue == INT32_MAX) std::fill(_stamp.begin(), _stamp.end(), 0), _stampValue = 1;
    for (const Pair& pair : candidates)
        _stamp[static_cast<std::size_t>(pair.a)] = _stampValue;
    for (const Pair& pair : candidates) {
        int p = pair.a;
        int next = _nextInRope[static_cast<std::size_t>(p)], prev = _prevInRope[static_cast<std::size_t>(p)];
        if (next >= 0 && !IsTiedTo(next, collider)) out.push_back({p, next, collider});
        if (prev >= 0 && _stamp[static_cast<std::size_t>(prev)] != _stampValue && !IsTiedTo(prev, collider))
            out.push_back({prev, p, collider});
    }
}

} // namespace pr
