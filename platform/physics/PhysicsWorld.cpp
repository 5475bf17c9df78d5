/*
 * Stores bodies and colliders in two slot lists and links them by generation-checked handles. A
 * collider keeps a pose relative to its body, and its world pose is worked out at each use, so
 * queries see a moved body at once, even between steps. Step integrates the bodies first and then
 * pushes dynamic ones out of overlaps. The ray and overlap queries filter colliders through
 * IsQueryable and run the shape math in each collider's local frame.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/ShapePenetration.h"

#include <algorithm>
#include <cmath>

namespace pr {

BodyHandle PhysicsWorld::CreateBody(const Pose& pose, float mass, bool isKinematic) {
    // The rotation is brought to unit length here because the Rigidbody constructor stores the
    // pose as given.
    auto key = _bodies.Emplace(Pose{pose.position, pose.rotation.Normalized()}, mass, isKinematic);
    return {key.index, key.generation};
}

void PhysicsWorld::DestroyBody(BodyHandle body) {
    const Rigidbody* rb = Body(body);
    if (!rb) return;
    Pose pose = rb->GetPose();
    // Colliders are rebased while the body's pose can still be read. Without rotation, a collider
    // at local x = 2 on a body at x = 5 becomes a static one at world x = 7.
    _colliders.ForEach([&](std::uint32_t, Collider& c) {
        if (c._body == body) {
            c._localPose = pose * c._localPose;
            c._body = {};
        }
    });
    _bodies.Erase(body.index, body.generation);
}

Rigidbody* PhysicsWorld::Body(BodyHandle body) { return _bodies.Get(body.index, body.generation); }
const Rigidbody* PhysicsWorld::Body(BodyHandle body) const {
    return _bodies.Get(body.index, body.generation);
}

ColliderHandle PhysicsWorld::CreateCollider(const ShapeGeometry& shape, BodyHandle body,
                                            const Pose& localPose) {
    // A stale body handle is replaced by the empty one, so localPose then counts as a world pose.
    if (body.IsValid() && !Body(body)) body = {};
    auto key = _colliders.Emplace(shape, body, localPose);
    return {key.index, key.generation};
}

void PhysicsWorld::DestroyCollider(ColliderHandle collider) {
    _colliders.Erase(collider.index, collider.generation);
}

Collider* PhysicsWorld::GetCollider(ColliderHandle collider) {
    return _colliders.Get(collider.index, collider.generation);
}
const Collider* PhysicsWorld::GetCollider(ColliderHandle collider) const {
    return _colliders.Get(collider.index, collider.generation);
}

ColliderHandle PhysicsWorld::ColliderAtSlot(std::uint32_t slot) const {
    return _colliders.AtSlot(slot) ? ColliderHandle{slot, _colliders.GenerationAt(slot)} : ColliderHandle{};
}

Pose PhysicsWorld::WorldPoseOf(const Collider& c) const {
    const Rigidbody* rb = Body(c._body);
    return rb ? rb->GetPose() * c._localPose : c._localPose;
}

Pose PhysicsWorld::ColliderPose(ColliderHandle collider) const {
    const Collider* c = GetCollider(collider);
    return c ? WorldPoseOf(*c) : Pose{};
}

Bounds PhysicsWorld::ColliderBounds(ColliderHandle collider) const {
    const Collider* c = GetCollider(collider);
    if (!c) return {};
    Pose pose = WorldPoseOf(*c);
    Bounds local = c->_shape.LocalBounds();
    Vector3 center = pose.TransformPoint(local.center);
    Vector3 extents;
    // The reach along a world axis is the sum of the local half extents, weighted by the absolute
    // components of that axis in the local frame. Half extents (2, 1, 1) turned 90 degrees about z
    // give (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 unit;
        unit[axis] = 1;
        Vector3 dir = pose.InverseTransformDirection(unit);
        extents[axis] = std::fabs(dir.x) * local.extents.x + std::fabs(dir.y) * local.extents.y +
                        std::fabs(dir.z) * local.extents.z;
    }
    return Bounds(center, extents * 2.0f);
}

bool PhysicsWorld::IsQueryable(const Collider& c, std::uint32_t layerMask, TriggerQuery triggers) const {
    if (!c._enabled) return false;
    if (c._isTrigger && triggers == TriggerQuery::Ignore) return false;
    // The shift stays in range because Collider::SetLayer accepts only 0 to 31.
    return (layerMask & (1u << c._layer)) != 0;
}

void PhysicsWorld::Step(float dt) {
    // Queued body moves are not consumed here; they wait for the next step with a positive dt.
    if (dt <= 0) return;
    // Integration finishes for the whole list before contacts are resolved, so both colliders of a
    // pair are tested at poses of the same step.
    _bodies.ForEach([&](std::uint32_t, Rigidbody& rb) { rb.Integrate(dt, _gravity); });
    ResolveDynamicContacts();
}

void PhysicsWorld::ResolveDynamicContacts() {
    // Pairs are visited in both orders, so two dynamic bodies meet once from each side. Poses are
    // read anew for each pair, so later pairs see earlier pushes and the result depends on slot
    // order.
    _colliders.ForEach([&](std::uint32_t, Collider& mine) {
        Rigidbody* rb = Body(mine._body);
        if (!rb || rb->IsKinematic() || !mine._enabled || mine._isTrigger) return;
        _colliders.ForEach([&](std::uint32_t, Collider& other) {
            // Colliders of one body overlap freely, and triggers neither push nor get pushed.
            if (&other == &mine || other._body == mine._body || !other._enabled || other._isTrigger) return;
            if (_layers.GetIgnoreLayerCollision(mine._layer, other._layer)) return;
            Penetration pen;
            if (!ComputeShapePenetration(mine._shape, WorldPoseOf(mine), other._shape, WorldPoseOf(other),
                                         pen))
                return;
            // Two dynamic bodies share the separation; a static or kinematic one does not move.
            const Rigidbody* otherBody = Body(other._body);
            // For two dynamic spheres overlapping by 0.2, the first visit moves one by 0.1; the
            // visit from the other side measures the remaining 0.1 and moves the other by 0.05.
            float share = otherBody && !otherBody->IsKinematic() ? 0.5f : 1.0f;
            // SetPosition also drops a queued move, but Integrate has already applied it by this
            // point.
            rb->SetPosition(rb->Position() + pen.direction * (pen.distance * share));
            float into = Vector3::Dot(rb->Velocity(), pen.direction);
            // Removes only the part of the velocity that runs against the push, so sliding is
            // kept. With an upward push, (3, -2, 0) gives into = -2 and leaves (3, 0, 0).
            if (into < 0) rb->SetVelocity(rb->Velocity() - pen.direction * into);
        });
    });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                 TriggerQuery triggers) const {
    std::vector<RaycastHit> hits;
    Vector3 dir = ray.direction.Normalized();
    // The negated comparison also rejects a NaN distance, while infinity passes.
    if (dir.SqrMagnitude() == 0 || !(maxDistance >= 0)) return hits;
    _colliders.ForEach([&](std::uint32_t slot, const Collider& c) {
        if (!IsQueryable(c, layerMask, triggers)) return;
        Pose pose = WorldPoseOf(c);
        Vector3 localOrigin = pose.InverseTransformPoint(ray.origin);
        // A pose has no scale, so a distance measured in the local frame is also the world
        // distance along dir.
        Vector3 localDir = pose.InverseTransformDirection(dir);
        float distance;
        Vector3 localNormal;
        if (!c._shape.Raycast(localOrigin, localDir, maxDistance, distance, localNormal)) return;
        hits.push_back({{slot, _colliders.GenerationAt(slot)},
                        ray.origin + dir * distance,
                        pose.TransformDirection(localNormal),
                        distance});
    });
    // Stable sorting keeps hits at equal distance in slot order, which makes the choice in Raycast
    // repeatable.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                TriggerQuery triggers) const {
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> PhysicsWorld::Linecast(const Vector3& start, const Vector3& end,
                                                 std::uint32_t layerMask, TriggerQuery triggers) const {
    Vector3 delta = end - start;
    float length = delta.Magnitude();
    // Returning here keeps the division below away from a length near zero.
    if (length < Mathf::Epsilon) return std::nullopt;
    return Raycast(Ray(start, delta / length), length, layerMask, triggers);
}

std::vector<ColliderHandle> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                        std::uint32_t layerMask,
                                                        TriggerQuery triggers) const {
    std::vector<ColliderHandle> found;
    _colliders.ForEach([&](std::uint32_t slot, const Collider& c) {
        if (!IsQueryable(c, layerMask, triggers)) return;
        Vector3 normal;
        float d = c._shape.SignedDistance(WorldPoseOf(c).InverseTransformPoint(center), normal);
        // The distance is negative when the centre lies inside the collider, so even radius 0
        // finds it. A surface exactly one radius away counts as touching.
        if (d <= radius) found.push_back({slot, _colliders.GenerationAt(slot)});
    });
    return found;
}

std::optional<Penetration> PhysicsWorld::ComputePenetration(ColliderHandle a, ColliderHandle b) const {
    const Collider* ca = GetCollider(a);
    const Collider* cb = GetCollider(b);
    if (!ca || !cb || a == b) return std::nullopt;
    Penetration pen;
    if (!ComputeShapePenetration(ca->_shape, WorldPoseOf(*ca), cb->_shape, WorldPoseOf(*cb), pen))
        return std::nullopt;
    return pen;
}

} // namespace pr
