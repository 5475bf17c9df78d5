/*
 * Tests a component's object against layers given by name, resolving each name to its number on
 * every call.
 */
#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"

#include <initializer_list>
#include <string_view>

/// Layer tests of colliders (any component on a collider's object).
class ColliderExtensions final {
public:
    static bool IsLayer(const pr::Component& collider, std::string_view layerName) {
        return collider.GetGameObject().Layer() == pr::Layers::NameToLayer(layerName);
    }
    static bool IsAnyOfLayer(const pr::Component& collider,
                             std::initializer_list<std::string_view> layerNames) {
        for (std::string_view name : layerNames)
            if (IsLayer(collider, name)) return true;
        // An empty list of names matches no object.
        return false;
    }
};
