/*
 * Walks and edits the transform hierarchy and answers distance and visibility questions between
 * transforms. Removing children is built on the filtered child walk, which runs backwards and
 * rechecks its index because its action may change the list it is walking.
 */
#include "foundation/utilities/extensions/TransformExtensions.h"

#include "platform/world/ColliderLookup.h"
#include "platform/world/WorldSimulation.h"

#include <limits>

void TransformExtensions::RemoveAllChildren(pr::Transform* transform) {
    RemoveAllChildren(transform, [](pr::GameObject&) { return true; });
}

void TransformExtensions::RemoveAllChildren(pr::Transform* transform, const ObjectPredicate& predicate) {
    // Detaching first empties the parent at once, so a container refilled in the same frame holds
    // only its new children; the destroy itself waits for the end of the frame.
    GetChildren(transform, predicate, [](pr::GameObject& child) {
        child.GetTransform().SetParent(nullptr, true);
        pr::Destroy(child);
    });
}

void TransformExtensions::GetChildren(pr::Transform* transform, const ObjectPredicate& predicate,
                                      const ObjectAction& action) {
    if (!transform) return;
    // Going down from the end, detaching child 2 of three leaves children 0 and 1 at their
    // indices. An upward walk would skip the child that moves into the freed place.
    for (size_t i = transform->ChildCount(); i-- > 0;) {
        if (i >= transform->ChildCount()) continue; // the action took more than its own child
        pr::GameObject& child = transform->GetChild(i).GetGameObject();
        if (predicate(child)) action(child);
    }
}

pr::GameObject* TransformExtensions::GetChildWithName(const pr::Component& component, std::string_view name) {
    // The search starts at the component's own transform.
    pr::Transform* found = component.GetTransform().Find(name);
    return found ? &found->GetGameObject() : nullptr;
}

void TransformExtensions::SetParentAndResetTransform(pr::Transform& transform, pr::Transform* parent) {
    // The parent is set first: keeping the world placement recomputes the local values, which
    // would undo a reset made earlier.
    transform.SetParent(parent, true);
    transform.SetLocalRotation(pr::Quaternion::Identity());
    transform.SetLocalPosition(pr::Vector3::Zero());
    transform.SetLocalScale(pr::Vector3::One());
}

pr::Transform* TransformExtensions::GetNearestTransform(const pr::Transform& transformTo,
                                                        const std::vector<pr::Transform*>& list) {
    pr::Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    const pr::Vector3 from = transformTo.Position();
    for (pr::Transform* candidate : list) {
        // Null elements are skipped too, so a list holding only nulls and the transform itself
        // gives null.
        if (!candidate || candidate == &transformTo) continue;
        const float distance = pr::Vector3::Distance(from, candidate->Position());
        // The first candidate is taken whatever its distance; the strict comparison then keeps the
        // earlier one on a tie.
        if (!nearest || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<std::string> TransformExtensions::GetFullHierarchyName(const pr::Transform* transform,
                                                                     std::string_view separator) {
    if (!transform) return std::nullopt;
    std::string name = transform->GetGameObject().Name();
    for (const pr::Transform* parent = transform->Parent(); parent; parent = parent->Parent()) {
        // Each ancestor goes in front: "Button", then "Panel->Button", then
        // "Canvas->Panel->Button".
        name = parent->GetGameObject().Name() + std::string(separator) + name;
    }
    return name;
}

bool TransformExtensions::IsInRange(const pr::Transform& transform, const pr::Transform& other,
                                    float visionRadius) {
    // Comparing squares avoids a square root. An offset of (3, 4, 0) with radius 5 compares 25 <
    // 25, so a point exactly on the edge is out of range.
    return (transform.Position() - other.Position()).SqrMagnitude() < visionRadius * visionRadius;
}

bool TransformExtensions::IsVisibleFromPoint(const pr::Transform& transform, const pr::Transform& other) {
    const auto hit =
        pr::WorldSimulation::Current().Physics().Linecast(transform.Position(), other.Position());
    if (!hit) return true;
    const pr::ColliderComponent* blocker = pr::ColliderLookup::Find(hit->collider);
    // A hit whose collider has no component found for it counts as blocking.
    return blocker && blocker->GetTransform().IsChildOf(other);
}
