/*
 * Finds colliders in a sphere and pushes their bodies apart. All sphere queries here go through
 * Overlapping, which turns the world's handles into components; OverlapSphere adds debug lines,
 * and CreateExplosion builds on it, so explosions draw them too.
 */
#include "foundation/utilities/utils/PhysicsUtils.h"

#include "foundation/utilities/debug/DebugLines.h"

#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/world/RigidbodyComponent.h"

#include <algorithm>

namespace Utils {

std::vector<pr::ColliderComponent*> PhysicsUtils::Overlapping(const pr::Vector3& position, float radius,
                                                              std::uint32_t layerMask, std::int32_t limit) {
    std::vector<pr::ColliderComponent*> found;
    for (pr::ColliderHandle handle :
         pr::WorldSimulation::Current().Physics().OverlapSphere(position, radius, layerMask)) {
        // Only handles with a component count towards the limit; a limit of zero or less gives an
        // empty list.
        if (static_cast<std::int32_t>(found.size()) >= limit) break;
        if (pr::ColliderComponent* collider = pr::ColliderLookup::Find(handle)) found.push_back(collider);
    }
    return found;
}

std::vector<pr::ColliderComponent*> PhysicsUtils::OverlapSphere(const pr::Vector3& position,
                                                                std::int32_t bufferAmount, float radius) {
    std::vector<pr::ColliderComponent*> found = Overlapping(position, radius, pr::kAllLayers, bufferAmount);
    for (pr::ColliderComponent* collider : found)
        DebugLines::DrawLine(position, collider->GetGameObject().GetTransform().Position(),
                             pr::Color(1, 0, 0), OverlapLineSeconds);
    return found;
}

void PhysicsUtils::CreateExplosion(const pr::Vector3& position, std::int32_t bufferAmount, float radius,
                                   float power, float upModifier) {
    // The lowered centre only sets the direction; the falloff uses the real position. With
    // upModifier 1, a body one unit to the side is pushed equally sideways and up.
    const pr::Vector3 centre = position - pr::Vector3(0, upModifier, 0);
    for (pr::ColliderComponent* collider : OverlapSphere(position, bufferAmount, radius)) {
        pr::RigidbodyComponent* body = collider->AttachedBody();
        if (!body || body->IsKinematic()) continue;
        const pr::Vector3 at = body->Position();
        const float distance = (at - position).Magnitude();
        // At radius 10 and distance 4 the factor is 0.6. A collider may touch the sphere while its
        // body's position lies outside; max then gives zero instead of a pull. The radius test
        // avoids dividing by zero.
        const float falloff = radius > 0 ? std::max(0.0f, 1 - distance / radius) : 1.0f;
        const pr::Vector3 impulse =
            (at - centre).Normalized() * (power * falloff * pr::Time::FixedDeltaTime());
        body->Body().ApplyImpulse(impulse, at);
    }
}

std::uint32_t PhysicsUtils::GetPhysicsLayerMask(int currentLayer) {
    return pr::WorldSimulation::Current().Physics().Layers().CollisionMask(currentLayer);
}

} // namespace Utils
