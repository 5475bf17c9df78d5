#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SlotList.h"

#include <optional>
#include <vector>

namespace pr {

/// The 3D physics world: rigid bodies, colliders, layers, one step per fixed update and the
/// ray, line, overlap and penetration queries. Everything is visited in creation-slot order.
class PhysicsWorld {
public:
    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }
    Vector3 Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }

    BodyHandle CreateBody(const Pose& pose, float mass = 1, bool isKinematic = false);
    /// Its colliders stay where they are, as static colliders.
    void DestroyBody(BodyHandle body);
    Rigidbody* Body(BodyHandle body);
    const Rigidbody* Body(BodyHandle body) const;

    ColliderHandle CreateCollider(const ShapeGeometry& shape, BodyHandle body = {},
                                  const Pose& localPose = {});
    void DestroyCollider(ColliderHandle collider);
    Collider* GetCollider(ColliderHandle collider);
    const Collider* GetCollider(ColliderHandle collider) const;
    /// World pose of a collider (identity for a destroyed one).
    Pose ColliderPose(ColliderHandle collider) const;
    /// World box around a collider.
    Bounds ColliderBounds(ColliderHandle collider) const;
    /// The live collider in a slot, for callers that walk every collider.
    ColliderHandle ColliderAtSlot(std::uint32_t slot) const;
    std::uint32_t ColliderSlotCount() const { return _colliders.SlotCount(); }

    /// Moves kinematic bodies to their targets, integrates dynamic ones and pushes dynamic bodies
    /// out of the colliders their layers collide with.
    void Step(float dt);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITY,
                                      std::uint32_t layerMask = kAllLayers,
                                      TriggerQuery triggers = TriggerQuery::Collide) const;
    /// Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY,
                                       std::uint32_t layerMask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Collide) const;
    /// The first hit on the segment from `start` to `end`.
    std::optional<RaycastHit> Linecast(const Vector3& start, const Vector3& end,
                                       std::uint32_t layerMask = kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::Collide) const;
    /// Colliders that overlap or touch the sphere, in slot order.
    std::vector<ColliderHandle> OverlapSphere(const Vector3& center, float radius,
                                              std::uint32_t layerMask = kAllLayers,
                                              TriggerQuery triggers = TriggerQuery::Collide) const;
    /// How to move `a` out of `b` at their current poses; empty when they do not overlap.
    std::optional<Penetration> ComputePenetration(ColliderHandle a, ColliderHandle b) const;

private:
    bool IsQueryable(const Collider& c, std::uint32_t layerMask, TriggerQuery triggers) const;
    Pose WorldPoseOf(const Collider& c) const;
    void ResolveDynamicContacts();

    PhysicsLayers _layers;
    Vector3 _gravity{0, -9.81f, 0};
    SlotList<Rigidbody> _bodies;
    SlotList<Collider> _colliders;
};

} // namespace pr
