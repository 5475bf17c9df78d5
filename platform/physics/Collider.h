#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Pose.h"
#include "platform/physics/ShapeGeometry.h"

namespace pr {

/// A box, sphere or capsule of the PhysicsWorld. Its local pose is relative to its rigid body, or
/// to the world when it has none.
class Collider {
public:
    Collider(const ShapeGeometry& shape, BodyHandle body, const Pose& localPose)
        : _shape(shape), _body(body), _localPose(localPose) {}

    const ShapeGeometry& Shape() const { return _shape; }
    void SetShape(const ShapeGeometry& shape) { _shape = shape; }
    void SetBox(const Vector3& center, const Vector3& size) { _shape = ShapeGeometry::Box(center, size); }
    void SetSphere(const Vector3& center, float radius) { _shape = ShapeGeometry::Sphere(center, radius); }
    void SetCapsule(const Vector3& center, float radius, float height, int axis) {
        _shape = ShapeGeometry::Capsule(center, radius, height, axis);
    }

    BodyHandle Body() const { return _body; }
    const Pose& LocalPose() const { return _localPose; }
    void SetLocalPose(const Pose& pose) { _localPose = pose; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    int Layer() const { return _layer; }
    /// Layers outside 0..31 are ignored.
    void SetLayer(int layer) {
        if (layer >= 0 && layer < 32) _layer = layer;
    }

private:
    friend class PhysicsWorld;
    ShapeGeometry _shape;
    BodyHandle _body;
    Pose _localPose;
    bool _enabled = true;
    bool _isTrigger = false;
    int _layer = 0;
};

} // namespace pr
