/*
 * Measures how far neighbouring colliders overlap the object's own and draws one ray through
 * DebugLines for each real overlap. It draws nothing and returns 0 in a release build, without an
 * own collider or without a current world.
 */
#include "foundation/utilities/debug/ShowPenetration.h"

#include "foundation/utilities/debug/DebugLines.h"
#include "foundation/utilities/utils/PhysicsUtils.h"
#include "platform/loop/BuildFlags.h"
#include "platform/scene/GameObject.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/WorldSimulation.h"

int ShowPenetration::DrawPenetrations() {
    if (!pr::BuildFlags::IsDebugBuild()) return 0;
    auto* own = GetGameObject().GetComponent<pr::ColliderComponent>();
    pr::WorldSimulation* world = pr::WorldSimulation::TryCurrent();
    if (!own || !world) return 0;
    const pr::Vector3 centre = GetGameObject().GetTransform().Position();
    int drawn = 0;
    for (pr::ColliderComponent* other :
         Utils::PhysicsUtils::Overlapping(centre, _radius, pr::kAllLayers, _maxNeighbours)) {
        // The search is centred on this object, so its own collider may be among the results.
        if (other == own) continue;
        const auto penetration = world->Physics().ComputePenetration(own->Handle(), other->Handle());
        if (!penetration || penetration->distance <= 0) continue;
        // Zero seconds suffices because Update draws the rays afresh; a longer time would pile up
        // outdated copies.
        DebugLines::DrawRay(other->GetGameObject().GetTransform().Position(),
                            penetration->direction * penetration->distance, pr::Color(1, 0, 0), 0);
        ++drawn;
    }
    return drawn;
}
