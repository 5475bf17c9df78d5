/*
 * Builds and links the object tree. Owning pointers run from a scene's root list or a parent's
 * child list downwards, while parent, scene and transform are plain back pointers that must be
 * kept in step with them. Activation and destruction are handed to the life cycle, which is told
 * after the object's own fields have changed.
 */
#include "platform/scene/GameObject.h"

#include "platform/log/Log.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace pr {

GameObject::GameObject(std::string name, Lifecycle& lifecycle)
    : _name(std::move(name)), _lifecycle(&lifecycle) {}

GameObject::~GameObject() {
    // Children go first, then the components, so nothing outlives what it hangs from.
    while (!_children.empty())
        _children.pop_back();
    // Taken from the back, so the transform at index 0 is destroyed last, after the components
    // that may use it.
    while (!_components.empty())
        _components.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject& GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            Transform* parent) {
    SceneManager& scenes = SceneManager::Current();
    // Held by a local owner until it joins a list, so an exception before that frees the object.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scenes.GetLifecycle()));
    GameObject& object = *owned;
    object.InstallTransform(std::move(transform));
    if (parent) {
        GameObject& parentObject = parent->GetGameObject();
        object._parent = &parentObject;
        object._scene = parentObject._scene;
        // A new object's own flag is true, so its state in the hierarchy is simply the parent's.
        object._activeInHierarchy = parentObject._activeInHierarchy;
        parentObject._children.push_back(std::move(owned));
    } else {
        Scene& scene = scenes.SceneForNewObjects();
        object._scene = &scene;
        object._activeInHierarchy = true;
        scene._roots.push_back(std::move(owned));
    }
    return object;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> transform) {
    transform->_gameObject = this;
    if (_transform) {
        transform->_localPosition = _transform->_localPosition;
        transform->_localRotation = _transform->_localRotation;
        transform->_localScale = _transform->_localScale;
        // Must precede the assignment to the front slot, which destroys the old transform. The
        // placement is copied out first for the same reason.
        _transform->Expire();
        _transform = transform.get();
        _components.front() = std::move(transform);
        return;
    }
    _transform = transform.get();
    // Goes in front even if components exist, since index 0 is reserved for the transform.
    _components.insert(_components.begin(), std::move(transform));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached._gameObject = this;
    _components.push_back(std::move(component));
    // Comes last, so the life cycle sees a component that already has its object and its place in
    // the list.
    _lifecycle->OnComponentAdded(attached);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Only the object's own flag is set here; the state in the hierarchy also depends on the
    // ancestors and is left to the life cycle.
    _lifecycle->RefreshActive(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error(fmt::format("layer {} for \"{}\" is out of range", layer, _name));
        return;
    }
    _layer = layer;
}

bool GameObject::SetLayerByName(std::string_view layerName) {
    int layer = Layers::NameToLayer(layerName);
    // An unknown or empty name gives -1, and the current layer is kept.
    if (layer < 0) {
        Log::Error(fmt::format("no layer is named \"{}\" (object \"{}\")", layerName, _name));
        return false;
    }
    _layer = layer;
    return true;
}

GameObject& GameObject::GetChild(size_t index) const {
    if (index >= _children.size())
        throw std::out_of_range(
            fmt::format("\"{}\" has no child {} (it has {})", _name, index, _children.size()));
    return *_children[index];
}

void GameObject::Destroy() { _lifecycle->RequestDestroy(*this); }

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return _parent ? _parent->_children : _scene->_roots;
}

// Hands ownership to the caller, so dropping the result destroys the object and its subtree. Null
// means it was not in its sibling list, and then the parent link is left as it was.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& entry) { return entry.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    // Cleared only after the sibling list was found through it. The scene pointer stays, so a
    // caller moving the object must set it.
    _parent = nullptr;
    return owned;
}

// Descendants each store their own scene pointer, so the whole subtree has to be walked.
void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (const auto& child : _children)
        child->SetSceneRecursive(scene);
}

void Destroy(GameObject& object) { object.Destroy(); }
void Destroy(Component& component) { component.GetGameObject()._lifecycle->RequestDestroy(component); }
void DestroyImmediate(GameObject& object) { object._lifecycle->DestroyNow(object); }
void DestroyImmediate(Component& component) { component.GetGameObject()._lifecycle->DestroyNow(component); }

} // namespace pr
