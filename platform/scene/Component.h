#pragma once

#include "platform/scene/SceneObject.h"

#include <cstddef>

namespace pr {

class GameObject;
class Lifecycle;
class Transform;

/// A piece of behaviour or data on a game object. Derived classes override the life-cycle calls
/// they need; the engine makes them in a fixed order (see docs/engine-core.md).
class Component : public SceneObject {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    /// Enabling and disabling calls OnEnable / OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T> T* GetComponent() const;

protected:
    /// Once, when the object is first active after the component was added.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first FixedUpdate or Update the component takes part in.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Once, when the component or its object is destroyed (only for components that were awake).
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

    /// Transforms are plain data and take no part in the frame's calls.
    virtual bool TakesLifecycleCalls() const { return true; }

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _startQueued = false;
    bool _deferredAwake = false;
    bool _destroying = false;
    size_t _dispatchIndex = static_cast<size_t>(-1);
};

} // namespace pr

// GameObject.h defines the templates above; including it here lets users include either header.
#include "platform/scene/GameObject.h"
