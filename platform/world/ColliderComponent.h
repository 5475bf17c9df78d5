#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Pose.h"
#include "platform/physics/ShapeGeometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/world/RigidbodyComponent.h"

namespace pr {

class Collider;

/// Puts a box, sphere or capsule collider of the world's physics on a game object. It moves with
/// the nearest rigid body among the object and its ancestors, or stands in the world where the
/// object is. Its layer is the object's layer, and it collides only while the component is
/// enabled on an active object. The shape is in the object's space, without its scale.
class ColliderComponent : public Component {
public:
    explicit ColliderComponent(const ShapeGeometry& shape, bool isTrigger = false);
    ~ColliderComponent() override;

    static ShapeGeometry Box(const Vector3& center, const Vector3& size) {
        return ShapeGeometry::Box(center, size);
    }
    static ShapeGeometry Sphere(const Vector3& center, float radius) {
        return ShapeGeometry::Sphere(center, radius);
    }
    /// A capsule standing along the object's up axis.
    static ShapeGeometry Capsule(const Vector3& center, float radius, float height) {
        return ShapeGeometry::Capsule(center, radius, height, 1);
    }

    /// The collider in the physics world (made on first use; invalid once destroyed).
    ColliderHandle Handle();
    const ShapeGeometry& Shape() const { return _shape; }
    void SetShape(const ShapeGeometry& shape);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// The body it moves with, or null for a collider standing in the world.
    RigidbodyComponent* AttachedBody() const { return _body.Get(); }

    /// Before a physics step: pose, layer and enabled state follow the object.
    void PushToPhysics();

protected:
    void Awake() override;
    void OnEnable() override { PushToPhysics(); }
    void OnDisable() override { PushToPhysics(); }
    void OnDestroy() override;

private:
    Collider* PhysicsCollider();
    Pose LocalPose();
    void Release();

    ShapeGeometry _shape;
    bool _isTrigger;
    ColliderHandle _collider;
    Ref<RigidbodyComponent> _body;
    bool _registered = false;
    bool _released = false;
};

} // namespace pr
