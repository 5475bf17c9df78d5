/*
 * Synchronizes a rigid body and a transform in both directions. Before a physics step the push
 * sends the transform's pose to the body if it differs from _lastWritten; after the step the pull
 * writes the body's pose back and records it. The property accessors go through Body(), which
 * creates the body on demand.
 */
#include "platform/world/RigidbodyComponent.h"

#include "platform/physics/Rigidbody.h"
#include "platform/world/WorldSimulation.h"

#include <stdexcept>
#include <string>

namespace pr {

RigidbodyComponent::RigidbodyComponent(float mass, bool isKinematic)
    : _mass(mass), _isKinematic(isKinematic) {}

RigidbodyComponent::~RigidbodyComponent() { Release(); }

BodyHandle RigidbodyComponent::Handle() {
    if (_released) return {};
    WorldSimulation& simulation = WorldSimulation::Current();
    if (!simulation.Physics().Body(_body)) {
        // A body made here takes its mass and kinematic flag from the values given to the
        // constructor.
        _body = simulation.Physics().CreateBody(TransformPose(), _mass, _isKinematic);
        // Recording the starting pose keeps the next push from teleporting a body that is already
        // in place.
        _lastWritten = TransformPose();
    }
    if (!_registered) {
        simulation.Add(*this);
        _registered = true;
    }
    return _body;
}

Rigidbody& RigidbodyComponent::Body() {
    BodyHandle handle = Handle();
    Rigidbody* body = WorldSimulation::Current().Physics().Body(handle);
    // After release Handle() returns an empty handle, so the lookup finds nothing and callers get
    // the exception instead of a null reference.
    if (!body) throw std::logic_error("the rigid body of \"" + GetGameObject().Name() + "\" is gone");
    return *body;
}

void RigidbodyComponent::Awake() { Handle(); }

void RigidbodyComponent::OnDestroy() { Release(); }

void RigidbodyComponent::Release() {
    // Set first, so Handle() cannot create the body again. OnDestroy() and the destructor both
    // come here; once the first call has cleared the handle and the registration, the second has
    // nothing left to take out.
    _released = true;
    WorldSimulation* simulation = WorldSimulation::TryCurrent();
    if (!simulation) return;
    if (_registered) simulation->Remove(*this);
    _registered = false;
    simulation->Physics().DestroyBody(_body);
    _body = {};
}

Pose RigidbodyComponent::TransformPose() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation()};
}

void RigidbodyComponent::PushTransformToBody() {
    Pose pose = TransformPose();
    // An unchanged transform must leave the body alone, or each step would overwrite it with a
    // pose that came from it. If the pull recorded y 2 and game code then sets y 5, the poses
    // differ and the body is teleported to 5.
    if (_lastWritten && *_lastWritten == pose) return;
    Rigidbody& body = Body();
    body.SetPosition(pose.position);
    body.SetRotation(pose.rotation);
    _lastWritten = pose;
}

void RigidbodyComponent::PullBodyToTransform() {
    const Rigidbody& body = Body();
    GetTransform().SetPositionAndRotation(body.Position(), body.Rotation());
    // What the transform reads back after the parent's inverse, so the next push sees no change.
    _lastWritten = TransformPose();
}

Vector3 RigidbodyComponent::Position() { return Body().Position(); }
Quaternion RigidbodyComponent::Rotation() { return Body().Rotation(); }

void RigidbodyComponent::SetPosition(const Vector3& position) {
    // Body and transform are both written, then the pose is recorded, so the next push does not
    // mistake this move for one made by game code on the transform.
    Body().SetPosition(position);
    GetTransform().SetPosition(position);
    _lastWritten = TransformPose();
}

void RigidbodyComponent::SetRotation(const Quaternion& rotation) {
    Body().SetRotation(rotation);
    GetTransform().SetRotation(rotation);
    _lastWritten = TransformPose();
}

// Only the body is told; the transform follows with the pull after the step.
void RigidbodyComponent::MovePosition(const Vector3& position) { Body().MovePosition(position); }
void RigidbodyComponent::MoveRotation(const Quaternion& rotation) { Body().MoveRotation(rotation); }
Vector3 RigidbodyComponent::Velocity() { return Body().Velocity(); }
void RigidbodyComponent::SetVelocity(const Vector3& velocity) { Body().SetVelocity(velocity); }
Vector3 RigidbodyComponent::AngularVelocity() { return Body().AngularVelocity(); }
void RigidbodyComponent::SetAngularVelocity(const Vector3& angularVelocity) {
    Body().SetAngularVelocity(angularVelocity);
}
bool RigidbodyComponent::IsKinematic() { return Body().IsKinematic(); }
void RigidbodyComponent::SetKinematic(bool isKinematic) { Body().SetKinematic(isKinematic); }
bool RigidbodyComponent::UseGravity() { return Body().UseGravity(); }
void RigidbodyComponent::SetUseGravity(bool useGravity) { Body().SetUseGravity(useGravity); }
RigidbodyConstraints RigidbodyComponent::Constraints() { return Body().Constraints(); }
void RigidbodyComponent::SetConstraints(RigidbodyConstraints constraints) {
    Body().SetConstraints(constraints);
}

} // namespace pr
