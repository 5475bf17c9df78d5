#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pr {
class RectTransform;
}

/// Making, finding and sorting scene objects.
class SceneObjectExtensions final {
public:
    /// Builds the registered template `templateName`, activates it and attaches it under `parent`
    /// with a reset local placement; with `saveOffsets` the edge offsets it was built with are kept.
    /// Null (with an error logged) for a name no template has.
    static pr::GameObject* InstantiateInParent(std::string_view templateName, pr::Transform& parent,
                                               bool saveOffsets = false);
    template <class T>
    static T* InstantiateInParent(std::string_view templateName, pr::Transform& parent,
                                  bool saveOffsets = false) {
        pr::GameObject* clone = InstantiateInParent(templateName, parent, saveOffsets);
        return clone ? clone->GetComponent<T>() : nullptr;
    }

    template <class T> static T& EnsureComponent(pr::GameObject& object) {
        if (T* present = object.GetComponent<T>()) return *present;
        return object.AddComponent<T>();
    }
    template <class T> static T* GetComponentInChildren(const pr::GameObject& object, bool includeInactive) {
        return object.GetComponentInChildren<T>(includeInactive);
    }
    /// The object's own T, then depth first each child's list in child order; inactive objects too.
    template <class T> static std::vector<T*> GetComponentsInChildHierarchy(const pr::GameObject* object) {
        std::vector<T*> found;
        if (object) Collect(*object, found);
        return found;
    }

    static pr::RectTransform* ConvertToRectTransform(pr::GameObject& object);
    static pr::GameObject& CreateEmptyChild(pr::Transform& parent, std::string name);
    static bool IsActiveInHierarchy(const pr::GameObject& object) { return object.ActiveInHierarchy(); }
    static void SetObjectActive(pr::Component& component, bool isActive) {
        component.GetGameObject().SetActive(isActive);
    }
    /// Throws std::invalid_argument for a name no layer has.
    static void ChangeLayerTo(pr::GameObject& object, std::string_view layerName);
    /// Bit (layer mod 32) of the mask.
    static bool IsMatchLayerMask(const pr::GameObject& object, std::uint32_t layerMask);

private:
    template <class T> static void Collect(const pr::GameObject& object, std::vector<T*>& found) {
        for (T* component : object.GetComponents<T>())
            found.push_back(component);
        for (size_t i = 0; i < object.ChildCount(); ++i)
            Collect(object.GetChild(i), found);
    }
};
