/*
 * Advances a single body by one step and keeps its velocities consistent with its mode and
 * constraints. A kinematic body derives its velocity from the queued target, while a dynamic one
 * gains velocity from gravity and impulses and then moves by it. Constraints zero velocity
 * components and nothing else, so direct or queued pose changes are not held back by them.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace pr {
namespace {

constexpr float kMinimumMass = 1e-4f;

Quaternion Rotated(const Quaternion& q, const Vector3& angularVelocity, float dt) {
    float angle = angularVelocity.Magnitude() * dt;
    // Leaves before a rotation axis is taken from a vector near zero.
    if (angle < 1e-9f) return q;
    Quaternion turn = Quaternion::AngleAxis(angle * Mathf::Rad2Deg, angularVelocity.Normalized());
    // Multiplying the turn on the left applies it about the world axes; normalizing stops rounding
    // errors from building up.
    return (turn * q).Normalized();
}

} // namespace

Rigidbody::Rigidbody(const Pose& pose, float mass, bool isKinematic)
    : _pose(pose), _isKinematic(isKinematic) {
    SetMass(mass);
}

void Rigidbody::SetPosition(const Vector3& position) {
    _pose.position = position;
    _pendingPosition.reset();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    _pose.rotation = rotation.Normalized();
    // Only the queued rotation is dropped; a queued position stays, and SetPosition does the
    // reverse.
    _pendingRotation.reset();
}

// The impulse methods divide by the mass, so it must stay positive; a NaN also ends up as the
// minimum.
void Rigidbody::SetMass(float mass) { _mass = mass > kMinimumMass ? mass : kMinimumMass; }

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) _velocity = _angularVelocity = Vector3::Zero();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyConstraintsToVelocity();
}

void Rigidbody::ApplyImpulse(const Vector3& impulse, const Vector3& worldPoint) {
    if (_isKinematic) return;
    _velocity += impulse / _mass;
    // This call also enforces frozen position axes, since ApplyAngularImpulse ends by constraining
    // both velocities.
    ApplyAngularImpulse(Vector3::Cross(worldPoint - _pose.position, impulse));
}

void Rigidbody::ApplyAngularImpulse(const Vector3& angularImpulse) {
    if (_isKinematic) return;
    // The inertia of a solid unit sphere is enough for the pushes ropes give.
    _angularVelocity += angularImpulse / (0.4f * _mass);
    ApplyConstraintsToVelocity();
}

void Rigidbody::ApplyConstraintsToVelocity() {
    using C = RigidbodyConstraints;
    if (HasAll(_constraints, C::FreezePositionX)) _velocity.x = 0;
    if (HasAll(_constraints, C::FreezePositionY)) _velocity.y = 0;
    if (HasAll(_constraints, C::FreezePositionZ)) _velocity.z = 0;
    if (HasAll(_constraints, C::FreezeRotationX)) _angularVelocity.x = 0;
    if (HasAll(_constraints, C::FreezeRotationY)) _angularVelocity.y = 0;
    if (HasAll(_constraints, C::FreezeRotationZ)) _angularVelocity.z = 0;
}

void Rigidbody::Integrate(float dt, const Vector3& gravity) {
    if (_isKinematic) {
        if (_pendingPosition) {
            // Moving from x = 0 to x = 1 with dt = 0.02 reports 50; a step without a queued
            // position reports zero.
            _velocity = dt > 0 ? (*_pendingPosition - _pose.position) / dt : Vector3::Zero();
            _pose.position = *_pendingPosition;
        } else {
            _velocity = Vector3::Zero();
        }
        if (_pendingRotation) _pose.rotation = *_pendingRotation;
        _pendingPosition.reset();
        _pendingRotation.reset();
        return;
    }
    // Velocity changes before position, so a body at rest under gravity -10 with dt = 0.1 already
    // drops 0.1 in this step. Constraints come after gravity so that a frozen axis gains nothing
    // from it.
    if (_useGravity) _velocity += gravity * dt;
    ApplyConstraintsToVelocity();
    // For a dynamic body the queued target is a jump that leaves the velocity alone; the velocity
    // then carries it on from there.
    if (_pendingPosition) _pose.position = *_pendingPosition;
    if (_pendingRotation) _pose.rotation = *_pendingRotation;
    _pendingPosition.reset();
    _pendingRotation.reset();
    _pose.position += _velocity * dt;
    _pose.rotation = Rotated(_pose.rotation, _angularVelocity, dt);
}

} // namespace pr
