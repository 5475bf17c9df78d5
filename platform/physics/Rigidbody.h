#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Pose.h"

#include <optional>

namespace pr {

/// A rigid body of the PhysicsWorld: a pose moved by velocities (dynamic) or by explicit moves
/// (kinematic). Colliders attached to it follow its pose.
class Rigidbody {
public:
    explicit Rigidbody(const Pose& pose, float mass, bool isKinematic);

    const Pose& GetPose() const { return _pose; }
    Vector3 Position() const { return _pose.position; }
    Quaternion Rotation() const { return _pose.rotation; }
    /// Teleports the body; pending moves are dropped.
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    /// Moves the body at the next step; a kinematic body gets the velocity that reaches the target.
    void MovePosition(const Vector3& position) { _pendingPosition = position; }
    void MoveRotation(const Quaternion& rotation) { _pendingRotation = rotation.Normalized(); }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& v) { _velocity = v; }
    /// Radians per second about the world axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& w) { _angularVelocity = w; }
    /// Changes the velocities of a dynamic body as a push at a world point would; kinematic bodies ignore it.
    void ApplyImpulse(const Vector3& impulse, const Vector3& worldPoint);
    /// Changes the angular velocity of a dynamic body by an angular impulse about its position.
    void ApplyAngularImpulse(const Vector3& angularImpulse);

    float Mass() const { return _mass; }
    /// Masses at or below zero are replaced by a small positive mass.
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// Advances the body by one step (called by the world).
    void Integrate(float dt, const Vector3& gravity);

private:
    void ApplyConstraintsToVelocity();

    Pose _pose;
    Vector3 _velocity, _angularVelocity;
    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    std::optional<Vector3> _pendingPosition;
    std::optional<Quaternion> _pendingRotation;
};

} // namespace pr
