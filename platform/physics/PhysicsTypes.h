#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>

namespace pr {

/// A weak reference to a rigid body of a PhysicsWorld; reads as invalid once the body is destroyed.
struct BodyHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool IsValid() const { return index != UINT32_MAX; }
    constexpr bool operator==(const BodyHandle&) const = default;
};

/// A weak reference to a collider of a PhysicsWorld; reads as invalid once the collider is destroyed.
struct ColliderHandle {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    constexpr bool IsValid() const { return index != UINT32_MAX; }
    constexpr bool operator==(const ColliderHandle&) const = default;
};

/// Axes of a rigid body that the simulation keeps fixed.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) ==
           static_cast<std::uint32_t>(flags);
}

/// The three primitive shapes a collider can have.
enum class ShapeType { Box, Sphere, Capsule };

/// Whether a query sees trigger colliders.
enum class TriggerQuery { Collide, Ignore };

/// Layer mask that lets a query see every layer.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// One ray or line hit against a collider.
struct RaycastHit {
    ColliderHandle collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// How to move the first of two overlapping colliders to separate them.
struct Penetration {
    Vector3 direction;
    float distance = 0;
};

} // namespace pr
