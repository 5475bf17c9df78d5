#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Pose.h"
#include "platform/scene/Component.h"

#include <optional>

namespace pr {

class Rigidbody;

/// Puts a rigid body of the world's physics on a game object. The body starts at the object's
/// world pose (when first asked for, at the latest when the component wakes). Game code moving
/// the transform teleports the body before the next physics step; after each step the body's
/// pose is written back to the transform. Scale is not simulated.
class RigidbodyComponent : public Component {
public:
    explicit RigidbodyComponent(float mass = 1, bool isKinematic = false);
    ~RigidbodyComponent() override;

    /// The body in the physics world (made on first use; invalid once the component is destroyed).
    BodyHandle Handle();
    /// Throws std::logic_error once the component is destroyed.
    Rigidbody& Body();

    Vector3 Position();
    Quaternion Rotation();
    /// Teleports body and transform at once.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    /// Moves the body during the next physics step (kinematic bodies get the velocity to get there).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);
    Vector3 Velocity();
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity();
    void SetAngularVelocity(const Vector3& angularVelocity);
    bool IsKinematic();
    void SetKinematic(bool isKinematic);
    bool UseGravity();
    void SetUseGravity(bool useGravity);
    RigidbodyConstraints Constraints();
    void SetConstraints(RigidbodyConstraints constraints);

    /// Before a physics step: a transform moved since the last step takes the body with it.
    void PushTransformToBody();
    /// After a physics step: the transform takes the body's pose.
    void PullBodyToTransform();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Pose TransformPose() const;
    void Release();

    float _mass;
    bool _isKinematic;
    BodyHandle _body;
    std::optional<Pose> _lastWritten;
    bool _registered = false;
    bool _released = false;
};

} // namespace pr
