/*
 * Hands out and takes back slots in the parallel particle arrays. The arrays only grow at the end
 * and a freed slot stays in place until it is reused, so a live particle's index never changes.
 */
#include "platform/ropes/ParticleArrays.h"

namespace pr {

int ParticleArrays::Allocate(const Vector3& position, const Vector3& velocity, float inverseMass,
                             float particleRadius, CollisionFilter particleFilter, int actorSlot) {
    int index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = Count();
        positions.emplace_back();
        prevPositions.emplace_back();
        velocities.emplace_back();
        invMass.push_back(0);
        radius.push_back(0);
        filter.push_back(0);
        actor.push_back(-1);
    }
    auto i = static_cast<std::size_t>(index);
    positions[i] = prevPositions[i] = Vector4(position, 0);
    velocities[i] = Vector4(velocity, 0);
    invMass[i] = inverseMass;
    radius[i] = particleRadius;
    filter[i] = particleFilter;
    actor[i] = actorSlot;
    return index;
}

void ParticleArrays::Free(int index) {
    // Freeing an index twice stops here; otherwise it would enter the free list twice and two
    // particles would share one slot.
    if (!IsActive(index)) return;
    auto i = static_cast<std::size_t>(index);
    actor[i] = -1;
    invMass[i] = 0;
    radius[i] = 0;
    velocities[i] = Vector4();
    freeList.push_back(index);
}

} // namespace pr
