/*
 * Steers a body with a velocity kept here, apart from the body's own physics velocity.
 * SetTargetPosition stores the target and the stretch getter, and FixedUpdate calls Steer once
 * moving is allowed and a getter is present. AllowMoving clears the getter, so a target has to be
 * set after it, not before.
 */
#include "gameplay/pins/MoveComponent.h"

#include "platform/math/Mathf.h"

namespace {
constexpr pr::RigidbodyConstraints kRotationAndHeightFrozen =
    pr::RigidbodyConstraints::FreezeRotation | pr::RigidbodyConstraints::FreezePositionY;

pr::Vector3 WithoutFrozenAxes(pr::Vector3 move, pr::RigidbodyConstraints constraints) {
    using C = pr::RigidbodyConstraints;
    if (pr::HasAll(constraints, C::FreezePositionX)) move.x = 0;
    if (pr::HasAll(constraints, C::FreezePositionY)) move.y = 0;
    if (pr::HasAll(constraints, C::FreezePositionZ)) move.z = 0;
    return move;
}
} // namespace

MoveComponent::MoveComponent(pr::Ref<pr::RopeRigidbodyComponent> rb, Settings settings)
    : _rb(std::move(rb)), _maxSpeed(settings.maxSpeed), _maxForce(settings.maxForce),
      _stoppingDistance(settings.stoppingDistance), _smooth(settings.smooth), _isMovable(settings.isMovable) {
}

// Null both when the wrapper is gone and when it has no body; callers treat the two alike.
pr::RigidbodyComponent* MoveComponent::Body() const {
    pr::RopeRigidbodyComponent* wrapper = _rb.Get();
    return wrapper ? wrapper->Body() : nullptr;
}

void MoveComponent::SetTargetPosition(pr::Vector3 position, std::function<float()> getter) {
    _target = position;
    _constrainGetter = std::move(getter);
}

void MoveComponent::SetKinematicForRopes(bool isKinematic) {
    if (pr::RopeRigidbodyComponent* wrapper = _rb.Get()) wrapper->SetKinematicForParticles(isKinematic);
}

void MoveComponent::AllowMoving(bool allowed) {
    _isMovingAllowed = allowed;
    _acceleration = _velocity = pr::Vector3::Zero();
    if (pr::RigidbodyComponent* body = Body()) _target = body->Position();
    _constrainGetter = nullptr;
    _currentConstrain = 0;
}

void MoveComponent::Freeze(bool isFreeze) {
    if (pr::RigidbodyComponent* body = Body())
        body->SetConstraints(isFreeze ? pr::RigidbodyConstraints::FreezeAll
                                      : pr::RigidbodyConstraints::FreezeRotation);
}

void MoveComponent::FreezeVerticalAxis() {
    if (pr::RigidbodyComponent* body = Body()) body->SetConstraints(kRotationAndHeightFrozen);
}

void MoveComponent::FullyUnlockMovement() {
    SetKinematicForRopes(true);
    if (pr::RigidbodyComponent* body = Body()) {
        body->SetKinematic(true);
        body->SetConstraints(pr::RigidbodyConstraints::None);
    }
}

void MoveComponent::FixedUpdate() {
    pr::RigidbodyComponent* body = Body();
    if (!body) return;
    if (!_isMovingAllowed || !_constrainGetter) {
        // While not steering, a dynamic body is stopped every step so that physics cannot carry it
        // off. A kinematic one is left to whatever moves its position.
        if (!body->IsKinematic()) body->SetVelocity(pr::Vector3::Zero());
        return;
    }
    Steer(*body);
}

void MoveComponent::Steer(pr::RigidbodyComponent& body) {
    // Eases the stretch towards its new reading: with _smooth 0.5 and a reading of 0.8, it goes
    // from 0 to 0.4, then 0.6. With _smooth 0 it stays at 0 and the rope never holds the pin back.
    float c = _currentConstrain + (_constrainGetter() - _currentConstrain) * pr::Mathf::Clamp01(_smooth);
    _currentConstrain = c;
    body.SetVelocity(body.Velocity() * 0.9f);
    pr::Vector3 position = body.Position();
    // The stretched rope holds the pin back towards where it is.
    pr::Vector3 goal = _target + (position - _target) * pr::Mathf::Clamp01(c);
    pr::Vector3 offset = goal - position;
    float distance = offset.Magnitude();
    // Slows down near the goal: with a top speed of 4 and a stopping distance of 1, a distance of
    // 0.25 gives speed 1. A stopping distance of 0 never reaches the division.
    float speed = distance < _stoppingDistance ? _maxSpeed * distance / _stoppingDistance : _maxSpeed;
    pr::Vector3 direction = distance > 0.00001f ? offset / distance : pr::Vector3::Zero();
    // Stretch counts twice, in the nearer goal and in this factor; at 1 the desired velocity is
    // zero.
    pr::Vector3 desired = direction * speed * (1 - c);
    // Limits the change of velocity in one step: with a force of 1, reaching speed 4 from rest
    // takes four steps.
    pr::Vector3 steer = pr::Vector3::ClampMagnitude(desired - _velocity, _maxForce);
    _acceleration += steer;
    _velocity = pr::Vector3::ClampMagnitude(_velocity + _acceleration, _maxSpeed);
    // A position move (the velocity here is in world units per fixed step) that keeps the body's
    // frozen axes, so a held pin stays at its lift height while it follows a target on the board.
    body.MovePosition(position + WithoutFrozenAxes(_velocity, body.Constraints()));
    _acceleration = pr::Vector3::Zero();
}
