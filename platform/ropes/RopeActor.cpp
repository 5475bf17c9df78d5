/*
 * Lays out a rope's particles and elements, and lengthens or shortens the rope at its cursor.
 * Particles live in the solver's shared ParticleArrays; the rope keeps their indices in rope order
 * and its elements name the same indices, so a split or merge has to update both lists. Grow and
 * Shrink change the rest length beside the cursor particle first and let splits or merges follow
 * from it.
 */
#include "platform/ropes/RopeActor.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

/// Shortest element a shrinking cursor leaves before it absorbs the next particle.
constexpr float kMinElementRest = 1e-3f;

float PathLength(const std::vector<Vector3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += Vector3::Distance(path[i - 1], path[i]);
    return length;
}

// Takes each segment's length off the distance until it fits. The last segment accepts whatever is
// left and clamps it, so rounding in the caller's distance lands on the end point and not beyond
// it.
Vector3 PointAlongPath(const std::vector<Vector3>& path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        float segment = Vector3::Distance(path[i - 1], path[i]);
        if (distance <= segment || i + 1 == path.size()) {
            float t = segment > 0 ? std::clamp(distance / segment, 0.0f, 1.0f) : 0.0f;
            return Vector3::LerpUnclamped(path[i - 1], path[i], t);
        }
        distance -= segment;
    }
    return path.empty() ? Vector3::Zero() : path.front();
}

} // namespace

RopeActor::RopeActor(const RopeDesc& desc, ParticleArrays& particles, int slot) : _desc(desc) {
    _desc.spacing = std::max(desc.spacing, 1e-3f);
    _desc.radius = std::max(desc.radius, 0.0f);
    _desc.particleMass = desc.particleMass > 0 ? desc.particleMass : 0.1f;
    std::vector<Vector3> path = desc.path;
    if (path.size() < 2)
        path = {path.empty() ? Vector3::Zero() : path[0],
                (path.empty() ? Vector3::Zero() : path[0]) + Vector3::Right() * _desc.spacing};
    float length = PathLength(path);
    // Rounding the count and dividing the length by it makes the elements fill the path exactly: a
    // path of 1.0 with spacing 0.3 gives 3 elements of 0.333 and 4 particles.
    int segments = std::max(1, static_cast<int>(std::lround(length / _desc.spacing)));
    float rest = length / static_cast<float>(segments);
    float invMass = 1.0f / _desc.particleMass;
    for (int i = 0; i <= segments; ++i) {
        Vector3 p = PointAlongPath(path, rest * static_cast<float>(i));
        _particles.push_back(
            particles.Allocate(p, Vector3::Zero(), invMass, _desc.radius, _desc.filter, slot));
    }
    for (int i = 0; i < segments; ++i)
        _elements.push_back({_particles[i], _particles[i + 1], rest});
}

float RopeActor::CurrentLength(const ParticleArrays& particles) const {
    float length = 0;
    for (const auto& e : _elements)
        length +=
            Vector3::Distance(particles.positions[e.particle1].XYZ(), particles.positions[e.particle2].XYZ());
    return length;
}

float RopeActor::RestLength() const {
    float length = 0;
    for (const auto& e : _elements)
        length += e.restLength;
    return length;
}

// Both particles stay in the rope. Later elements move down one place, so indices noted before a
// tear no longer match after it.
bool RopeActor::Tear(int index) {
    if (index < 0 || index >= static_cast<int>(_elements.size())) return false;
    _elements.erase(_elements.begin() + index);
    return true;
}

void RopeActor::SetCursor(float mu, bool direction) {
    _cursorMu = std::isfinite(mu) ? std::clamp(mu, 0.0f, 1.0f) : 0.5f;
    _cursorDirection = direction;
}

// The cursor is a share of the rope, so its particle depends on the current count: with 6
// particles and mu 0.5, 2.5 rounds to index 3. Grow and Shrink look it up once and hold on to the
// solver index while the list changes.
int RopeActor::CursorParticleIndex() const {
    int last = static_cast<int>(_particles.size()) - 1;
    return std::clamp(static_cast<int>(std::lround(_cursorMu * static_cast<float>(last))), 0, last);
}

int RopeActor::ElementStartingAt(int particle) const {
    for (std::size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i].particle1 == particle) return static_cast<int>(i);
    return -1;
}

int RopeActor::ElementEndingAt(int particle) const {
    for (std::size_t i = 0; i < _elements.size(); ++i)
        if (_elements[i].particle2 == particle) return static_cast<int>(i);
    return -1;
}

bool RopeActor::ApplyPendingLengthChange(ParticleArrays& particles, int slot,
                                         const std::function<bool(int)>& isPinned) {
    float delta = _pendingLengthChange;
    // The queue is emptied before the checks, so a change that is not finite, or that meets a rope
    // without elements, is dropped and not tried again.
    _pendingLengthChange = 0;
    bool changed = false;
    if (!std::isfinite(delta) || delta == 0 || _elements.empty()) return false;
    if (delta > 0)
        Grow(delta, particles, slot, changed);
    else
        Shrink(delta, particles, isPinned, changed);
    return changed;
}

// Position and velocity are taken between the two neighbours, so a split adds no jump in motion.
// The new particle has the full particle mass, so a growing rope gets heavier.
int RopeActor::InsertParticle(ParticleArrays& particles, int slot, int from, int to, float fraction) {
    Vector3 p =
        Vector3::LerpUnclamped(particles.positions[from].XYZ(), particles.positions[to].XYZ(), fraction);
    Vector3 v =
        Vector3::LerpUnclamped(particles.velocities[from].XYZ(), particles.velocities[to].XYZ(), fraction);
    return particles.Allocate(p, v, 1.0f / _desc.particleMass, _desc.radius, _desc.filter, slot);
}

void RopeActor::Grow(float delta, ParticleArrays& particles, int slot, bool& changed) {
    int cursor = _particles[CursorParticleIndex()];
    bool forward = _cursorDirection;
    int e = forward ? ElementStartingAt(cursor) : ElementEndingAt(cursor);
    if (e < 0) {
        forward = !forward;
        e = forward ? ElementStartingAt(cursor) : ElementEndingAt(cursor);
    }
    if (e < 0) return;
    const float spacing = _desc.spacing;
    // With spacing 0.1, an element of 0.1 and a change of 0.25 start the loop at 0.35, and three
    // splits leave 0.25, 0.15 and then 0.05 beside the cursor. The tolerance in the loop stops a
    // rounding error above one spacing from splitting off an almost empty element.
    _elements[e].restLength += delta;
    // The element at the cursor keeps at most one spacing; whole spacings move out as new particles.
    while (_elements[e].restLength > spacing * 1.0001f) {
        StructuralElement old = _elements[e];
        float remaining = old.restLength - spacing;
        auto at = std::find(_particles.begin(), _particles.end(), forward ? old.particle2 : cursor);
        if (forward) {
            int q = InsertParticle(particles, slot, old.particle1, old.particle2, remaining / old.restLength);
            _particles.insert(at, q);
            _elements[e] = {old.particle1, q, remaining};
            _elements.insert(_elements.begin() + e + 1, StructuralElement{q, old.particle2, spacing});
        } else {
            int q = InsertParticle(particles, slot, old.particle1, old.particle2, spacing / old.restLength);
            _particles.insert(at, q);
            _elements[e] = {old.particle1, q, spacing};
            _elements.insert(_elements.begin() + e + 1, StructuralElement{q, old.particle2, remaining});
            ++e;
        }
        changed = true;
    }
}

void RopeActor::Shrink(float delta, ParticleArrays& particles, const std::function<bool(int)>& isPinned,
                       bool& changed) {
    int cursor = _particles[CursorParticleIndex()];
    bool forward = _cursorDirection;
    int e = forward ? ElementStartingAt(cursor) : ElementEndingAt(cursor);
    if (e < 0) {
        forward = !forward;
        e = forward ? ElementStartingAt(cursor) : ElementEndingAt(cursor);
    }
    if (e < 0) return;
    bool turned = false;
    _elements[e].restLength += delta;
    // The rest length may be negative here, and each merge adds the neighbour's length to it. With
    // elements of 0.1 and a change of -0.25, -0.15 becomes -0.05 and then 0.05, at the cost of two
    // particles.
    while (_elements[e].restLength < kMinElementRest) {
        // Absorb the particle on the far side of the cursor element into it.
        int neighbourElement = forward ? e + 1 : e - 1;
        // Neighbours in the list need not share a particle, since a tear leaves a gap; merging
        // across one would rejoin the rope.
        bool linked = neighbourElement >= 0 && neighbourElement < static_cast<int>(_elements.size()) &&
                      (forward ? _elements[neighbourElement].particle1 == _elements[e].particle2
                               : _elements[neighbourElement].particle2 == _elements[e].particle1);
        int absorbed = forward ? _elements[e].particle2 : _elements[e].particle1;
        if (!linked || (isPinned && isPinned(absorbed))) {
            // This side is used up: what is left to take comes from the other side of the cursor.
            float deficit = kMinElementRest - _elements[e].restLength;
            _elements[e].restLength = kMinElementRest;
            int other = forward ? ElementEndingAt(cursor) : ElementStartingAt(cursor);
            // The shrink changes sides at most once. When the second side is used up too, the rest
            // of the change is dropped, which keeps the loop from going back and forth forever.
            if (turned || other < 0) return;
            turned = true;
            forward = !forward;
            e = other;
            _elements[e].restLength -= deficit;
            continue;
        }
        const StructuralElement& n = _elements[neighbourElement];
        float combined = _elements[e].restLength + n.restLength;
        StructuralElement merged = forward ? StructuralElement{cursor, n.particle2, combined}
                                           : StructuralElement{n.particle1, cursor, combined};
        // Storing the merged element in the lower place and erasing the higher one keeps rope
        // order and leaves e valid.
        int keep = std::min(e, neighbourElement);
        _elements[keep] = merged;
        _elements.erase(_elements.begin() + std::max(e, neighbourElement));
        e = keep;
        _particles.erase(std::find(_particles.begin(), _particles.end(), absorbed));
        particles.Free(absorbed);
        changed = true;
    }
}

} // namespace pr
