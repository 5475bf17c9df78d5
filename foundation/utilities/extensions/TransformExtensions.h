#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Functions over the scene hierarchy. An absent transform (null) does nothing where it is allowed.
class TransformExtensions final {
public:
    using ObjectPredicate = std::function<bool(pr::GameObject&)>;
    using ObjectAction = std::function<void(pr::GameObject&)>;

    /// Detaches every child (keeping its world placement) and destroys its object, last child first:
    /// the transform is empty at once, the objects go at the end of the frame.
    static void RemoveAllChildren(pr::Transform* transform);
    /// The same for each child whose object passes `predicate`.
    static void RemoveAllChildren(pr::Transform* transform, const ObjectPredicate& predicate);

    /// Calls `action` with each child object that passes `predicate`, from the last child to the
    /// first, so the action may detach the child it is given.
    static void GetChildren(pr::Transform* transform, const ObjectPredicate& predicate,
                            const ObjectAction& action);
    /// The same walk over the T of each child; children without a T are skipped.
    template <class T>
    static void GetChildren(pr::Transform* transform, const std::function<bool(T&)>& predicate,
                            const std::function<void(T&)>& action) {
        GetChildren(
            transform, [](pr::GameObject& child) { return child.GetComponent<T>() != nullptr; },
            [&](pr::GameObject& child) {
                T& component = *child.GetComponent<T>();
                if (predicate(component)) action(component);
            });
    }

    /// Destroys the object of every T in the subtree of `parent` (inactive ones too), except those on
    /// the parent itself.
    template <class T> static void DestroyAllChildren(pr::Transform* parent) {
        if (!parent) return;
        for (T* component : parent->GetGameObject().GetComponentsInChildren<T>(true)) {
            if (&component->GetTransform() != parent) pr::Destroy(component->GetGameObject());
        }
    }

    /// A descendant by name or by a "/"-separated path; null when there is none.
    static pr::GameObject* GetChildWithName(const pr::Component& component, std::string_view name);
    /// Sets the parent keeping the world position, then resets the local placement.
    static void SetParentAndResetTransform(pr::Transform& transform, pr::Transform* parent);
    /// The element nearest to `transformTo` (itself skipped); the first on equal distances; null for an
    /// empty list.
    static pr::Transform* GetNearestTransform(const pr::Transform& transformTo,
                                              const std::vector<pr::Transform*>& list);
    /// The names from the root down, joined by `separator`: "Canvas->Panel->Button"; none when absent.
    static std::optional<std::string> GetFullHierarchyName(const pr::Transform* transform,
                                                           std::string_view separator = "->");
    /// Whether `other` can be seen from `transform`: true when the physics line between their
    /// positions hits nothing or first hits a collider of `other` (or of an object under it), false
    /// when something else stands in between. Colliders the line starts inside are not hit.
    static bool IsVisibleFromPoint(const pr::Transform& transform, const pr::Transform& other);
    /// Whether the two positions are nearer than `visionRadius` (strictly).
    static bool IsInRange(const pr::Transform& transform, const pr::Transform& other, float visionRadius);
};
