#pragma once

#include "platform/ropes/ParticleArrays.h"
#include "platform/ropes/RopeTypes.h"

#include <functional>
#include <vector>

namespace pr {

/// One rope of a solver: its particles in order, the structural elements between consecutive
/// particles, and the length cursor. A tear removes an element, so the rope can fall into pieces
/// (particles minus elements) while staying one actor.
class RopeActor {
public:
    /// Lays particles along `desc.path` at about `desc.spacing` and links them with elements.
    RopeActor(const RopeDesc& desc, ParticleArrays& particles, int slot);

    const RopeDesc& Desc() const { return _desc; }
    const std::vector<int>& Particles() const { return _particles; }
    const std::vector<StructuralElement>& Elements() const { return _elements; }
    /// Summed distance along the elements.
    float CurrentLength(const ParticleArrays& particles) const;
    float RestLength() const;
    int PieceCount() const { return static_cast<int>(_particles.size() - _elements.size()); }

    /// Removes element `index`; false when there is none.
    bool Tear(int index);

    /// Where the cursor sits (0 = first particle, 1 = last) and on which side it grows
    /// (true: new particles appear after the cursor particle, false: before it).
    void SetCursor(float mu, bool direction);
    void SetCursorDirection(bool direction) { _cursorDirection = direction; }
    bool CursorDirection() const { return _cursorDirection; }
    float CursorMu() const { return _cursorMu; }

    /// Queues a signed change of the rest length for the next step.
    void QueueLengthChange(float delta) { _pendingLengthChange += delta; }
    float PendingLengthChange() const { return _pendingLengthChange; }
    /// Applies the queued change at the cursor: the element beside the cursor particle grows or
    /// shrinks, splitting off or absorbing particles one spacing at a time; a shrink that uses up
    /// its side goes on at the other side. Particles for which `isPinned` holds, and the rope's
    /// two ends, are never removed. True when the particle list changed.
    bool ApplyPendingLengthChange(ParticleArrays& particles, int slot,
                                  const std::function<bool(int)>& isPinned);

private:
    int CursorParticleIndex() const;
    void Grow(float delta, ParticleArrays& particles, int slot, bool& changed);
    void Shrink(float delta, ParticleArrays& particles, const std::function<bool(int)>& isPinned,
                bool& changed);
    int ElementStartingAt(int particle) const;
    int ElementEndingAt(int particle) const;
    int InsertParticle(ParticleArrays& particles, int slot, int from, int to, float fraction);

    RopeDesc _desc;
    std::vector<int> _particles;
    std::vector<StructuralElement> _elements;
    float _cursorMu = 0.5f;
    bool _cursorDirection = true;
    float _pendingLengthChange = 0;
};

} // namespace pr
