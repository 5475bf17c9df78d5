#pragma once

#include "platform/math/Vector4.h"
#include "platform/ropes/RopeTypes.h"

#include <cstdint>
#include <vector>

namespace pr {

/// The particles of a solver as parallel arrays indexed by solver index. Freed indices are
/// reused last-freed first, so the same sequence of calls always yields the same indices.
struct ParticleArrays {
    std::vector<Vector4> positions;
    std::vector<Vector4> prevPositions;
    std::vector<Vector4> velocities;
    std::vector<float> invMass;
    std::vector<float> radius;
    std::vector<CollisionFilter> filter;
    std::vector<int> actor; ///< rope slot of the particle, -1 when free
    std::vector<int> freeList;

    int Allocate(const Vector3& position, const Vector3& velocity, float inverseMass, float particleRadius,
                 CollisionFilter particleFilter, int actorSlot);
    void Free(int index);
    int Count() const { return static_cast<int>(positions.size()); }
    bool IsActive(int index) const {
        return index >= 0 && index < Count() && actor[static_cast<std::size_t>(index)] >= 0;
    }
};

} // namespace pr
