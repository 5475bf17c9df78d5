#pragma once

#include "platform/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace pr {

class Lifecycle;
class Scene;
class Transform;

/// A node of a scene: name, active flag, layer, a transform, components. Owns its children and
/// its components; everything else refers to it through `Ref`.
class GameObject final : public SceneObject {
public:
    /// A new object under `parent`, or a root of the scene being built (else the active scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    /// The same with a transform of a derived type (e.g. an anchored rectangle).
    template <class TTransform> static GameObject& CreateWith(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Enabling and disabling follows the hierarchy: children of an inactive object are inactive.
    void SetActive(bool active);
    /// Grows by one each time the object stops being active in the hierarchy; lets routines and
    /// tweens bound to it notice a disable that was undone before they looked.
    uint64_t DeactivationCount() const { return _deactivationCount; }

    /// Layer index 0..31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// False (and an error in the log) when no layer has that name.
    bool SetLayerByName(std::string_view layerName);

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }
    GameObject& GetChild(size_t index) const;

    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// The first T on this object or its descendants, depth first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or its ancestors.
    template <class T> T* GetComponentInParent() const;
    /// Swaps the plain transform for a derived one, keeping its local placement. Only for builders:
    /// handles to the old transform read empty afterwards.
    template <class TTransform> TTransform& ReplaceTransform();

    size_t ComponentCount() const { return _components.size(); }
    Component& GetComponentAt(size_t index) const { return *_components.at(index); }

    /// Destroyed at the end of the frame; asking twice is harmless.
    void Destroy();

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend void Destroy(Component& component);
    friend void DestroyImmediate(GameObject& object);
    friend void DestroyImmediate(Component& component);

    GameObject(std::string name, Lifecycle& lifecycle);
    static GameObject& CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                           Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    void InstallTransform(std::unique_ptr<Transform> transform);
    /// The parent's children, or the scene's roots for a root.
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    std::unique_ptr<GameObject> DetachFromOwner();
    void SetSceneRecursive(Scene* scene);
    bool IsActiveForSearch(bool includeInactive) const { return includeInactive || _activeInHierarchy; }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string _name;
    Lifecycle* _lifecycle;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components; // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> _children;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    uint64_t _deactivationCount = 0;
};

/// Destroys at the end of the frame (idempotent).
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Destroys at once. Only for tear-down: never for an object whose code is running.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

template <class TTransform> GameObject& GameObject::CreateWith(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), std::make_unique<TTransform>(), parent);
}

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!IsActiveForSearch(includeInactive)) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!IsActiveForSearch(includeInactive)) return;
    for (const auto& component : _components)
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    for (const auto& child : _children)
        child->CollectInChildren(out, includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->_parent)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class TTransform> TTransform& GameObject::ReplaceTransform() {
    if (auto* already = dynamic_cast<TTransform*>(_transform)) return *already;
    auto replacement = std::make_unique<TTransform>();
    TTransform& installed = *replacement;
    InstallTransform(std::move(replacement));
    return installed;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }

} // namespace pr

// Most users of objects also move them; the transform comes with the object header.
#include "platform/scene/Transform.h"
