#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/ColliderLookup.h"
#include "platform/world/WorldSimulation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Utils {

/// Queries of the world's physics that answer with components.
class PhysicsUtils final {
public:
    static constexpr float OverlapLineSeconds = 2;
    /// The collider components overlapping the sphere, at most `bufferAmount`, in the world's order.
    /// In a debug build a red line from the position to each one's position shows for 2 seconds.
    static std::vector<pr::ColliderComponent*> OverlapSphere(const pr::Vector3& position,
                                                             std::int32_t bufferAmount, float radius);
    /// For each collider overlapping the sphere (at most `bufferAmount`) whose body is not
    /// kinematic: an explosion push of `power` over one physics step, away from a centre lowered by
    /// `upModifier`, falling off linearly to nothing at `radius` from the position.
    static void CreateExplosion(const pr::Vector3& position, std::int32_t bufferAmount, float radius,
                                float power, float upModifier = 0);
    /// The layers 0..31 that collide with `currentLayer`.
    static std::uint32_t GetPhysicsLayerMask(int currentLayer);
    /// The T of each collider overlapping the sphere on the mask (at most `count` colliders); none,
    /// not an empty list, when nothing overlaps.
    template <class T>
    static std::optional<std::vector<T*>> SphereCastNonAlloc(const pr::Vector3& position, float radius,
                                                             std::uint32_t layerMask,
                                                             std::int32_t count = 10) {
        const auto colliders = Overlapping(position, radius, layerMask, count);
        if (colliders.empty()) return std::nullopt;
        std::vector<T*> found;
        for (pr::ColliderComponent* collider : colliders)
            if (T* component = collider->GetGameObject().GetComponent<T>()) found.push_back(component);
        return found;
    }

    /// The colliders overlapping the sphere on the mask, at most `limit`, without debug lines.
    static std::vector<pr::ColliderComponent*> Overlapping(const pr::Vector3& position, float radius,
                                                           std::uint32_t layerMask, std::int32_t limit);
};

} // namespace Utils
