#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/ColliderComponent.h"

namespace pr {

/// The component behind a collider of the world's physics, for code that holds a query's answer
/// (a hit, an overlap) and needs the object. Walks the colliders on active objects: for queries
/// made now and then, not for every frame of many bodies.
class ColliderLookup {
public:
    /// Null when no active collider component has that collider.
    static ColliderComponent* Find(ColliderHandle collider) {
        if (!collider.IsValid()) return nullptr;
        for (ColliderComponent* component : SceneManager::Current().FindObjectsOfType<ColliderComponent>())
            if (component->Handle() == collider) return component;
        return nullptr;
    }
};

} // namespace pr
