#pragma once

#include "platform/scene/GameObject.h"

#include <vector>

namespace pr {

/// Delivers pointer events to the handler interfaces of an object's components.
namespace ExecuteEvents {

/// Whether `object` has an enabled, live component implementing `THandler`.
template <class THandler> bool CanHandle(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<THandler*>(&component)) return true;
    }
    return false;
}

/// The object from `start` up through its ancestors that handles `THandler`, or null.
template <class THandler> GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->Parent())
        if (object->ActiveInHierarchy() && CanHandle<THandler>(*object)) return object;
    return nullptr;
}

/// Calls `call` on every live handler on `object`; false when there was none. The handlers are
/// collected first, so a handler that adds or removes components does not upset the walk.
template <class THandler, class Call> bool Execute(GameObject* object, Call&& call) {
    if (!object || !object->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->GetComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<THandler*>(&component))
            handlers.emplace_back(component);
    }
    for (const Ref<Component>& handler : handlers)
        if (Component* live = handler.Get(); live && live->IsActiveAndEnabled())
            call(*dynamic_cast<THandler*>(live));
    return !handlers.empty();
}

/// Execute on the first handling object from `start` upwards; returns that object or null.
template <class THandler, class Call> GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
    GameObject* target = GetEventHandler<THandler>(start);
    if (target) Execute<THandler>(target, call);
    return target;
}

} // namespace ExecuteEvents

} // namespace pr
