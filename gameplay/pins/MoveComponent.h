#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/RopeRigidbodyComponent.h"

#include <functional>

/// How a held pin follows the finger: each fixed step it steers its body towards the target,
/// held back by the stretch of its rope.
class MoveComponent : public pr::Component {
public:
    /// The authored steering values.
    struct Settings {
        float maxSpeed = 4;
        float maxForce = 1;
        float stoppingDistance = 1;
        float smooth = 0;
        bool isMovable = true;
    };

    MoveComponent(pr::Ref<pr::RopeRigidbodyComponent> rb, Settings settings);

    bool IsMovable() const { return _isMovable; }
    bool IsMovingAllowed() const { return _isMovingAllowed; }
    void SetMovable(bool isMovable) { _isMovable = isMovable; }
    /// The point to steer to and the rope's stretch (0 to 1) that holds the pin back.
    void SetTargetPosition(pr::Vector3 position, std::function<float()> getter);
    /// While set, ropes treat the body as immovable.
    void SetKinematicForRopes(bool isKinematic);

    /// Starts or stops the steering from where the body is, with no speed and no stretch.
    void AllowMoving(bool allowed);
    /// All axes frozen (true) or only the rotation (false).
    void Freeze(bool isFreeze);
    /// Rotation and height frozen: the held pin slides on its plane.
    void FreezeVerticalAxis();
    /// Kinematic body, kinematic for ropes, no constraints: for the collapse flight.
    void FullyUnlockMovement();

protected:
    void FixedUpdate() override;

private:
    pr::RigidbodyComponent* Body() const;
    void Steer(pr::RigidbodyComponent& body);

    pr::Ref<pr::RopeRigidbodyComponent> _rb;
    float _maxSpeed;
    float _maxForce;
    float _stoppingDistance;
    float _smooth;
    bool _isMovable;
    bool _isMovingAllowed = false;
    pr::Vector3 _acceleration;
    pr::Vector3 _velocity;
    pr::Vector3 _target;
    std::function<float()> _constrainGetter;
    float _currentConstrain = 0;
};
