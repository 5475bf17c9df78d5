/*
 * Keeps one collider in the physics world in step with a game object. Handle() creates it on
 * demand and signs the component up with the simulation, PushToPhysics() copies the object's state
 * across, and Release() undoes both for good. The setters store their value first, so a collider
 * created later starts with it.
 */
#include "platform/world/ColliderComponent.h"

#include "platform/physics/Collider.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/WorldSimulation.h"

namespace pr {

ColliderComponent::ColliderComponent(const ShapeGeometry& shape, bool isTrigger)
    : _shape(shape), _isTrigger(isTrigger) {}

ColliderComponent::~ColliderComponent() { Release(); }

ColliderHandle ColliderComponent::Handle() {
    if (_released) return {};
    WorldSimulation& simulation = WorldSimulation::Current();
    // The handle is looked up rather than just tested, so a collider the physics world no longer
    // knows is made again, with a new search for its body.
    if (!simulation.Physics().GetCollider(_collider)) {
        _body = GetGameObject().GetComponentInParent<RigidbodyComponent>();
        // Asking for the body's handle creates the body if needed, so either component may wake
        // first.
        BodyHandle body = _body ? _body->Handle() : BodyHandle{};
        _collider = simulation.Physics().CreateCollider(_shape, body, LocalPose());
        PushToPhysics();
    }
    if (!_registered) {
        simulation.Add(*this);
        _registered = true;
    }
    return _collider;
}

Collider* ColliderComponent::PhysicsCollider() {
    WorldSimulation* simulation = WorldSimulation::TryCurrent();
    return simulation ? simulation->Physics().GetCollider(_collider) : nullptr;
}

void ColliderComponent::Awake() { Handle(); }

void ColliderComponent::OnDestroy() { Release(); }

void ColliderComponent::Release() {
    // Set before anything else, so a later Handle() cannot bring the collider back, even when no
    // simulation exists now.
    _released = true;
    WorldSimulation* simulation = WorldSimulation::TryCurrent();
    if (!simulation) return;
    if (_registered) simulation->Remove(*this);
    _registered = false;
    simulation->Physics().DestroyCollider(_collider);
    _collider = {};
}

void ColliderComponent::SetShape(const ShapeGeometry& shape) {
    _shape = shape;
    if (Collider* collider = PhysicsCollider()) collider->SetShape(shape);
}

void ColliderComponent::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    if (Collider* collider = PhysicsCollider()) collider->SetTrigger(isTrigger);
}

Pose ColliderComponent::LocalPose() {
    const Transform& transform = GetTransform();
    Pose world{transform.Position(), transform.Rotation()};
    RigidbodyComponent* body = _body.Get();
    if (!body) return world;
    const Transform& bodyTransform = body->GetTransform();
    Pose bodyPose{bodyTransform.Position(), bodyTransform.Rotation()};
    // The world pose is expressed in the body's frame: with an unrotated body at x 5 and the
    // object at x 7, the local x is 2.
    return {bodyPose.InverseTransformPoint(world.position),
            (Quaternion::Inverse(bodyPose.rotation) * world.rotation).Normalized()};
}

void ColliderComponent::PushToPhysics() {
    Collider* collider = PhysicsCollider();
    if (!collider) return;
    collider->SetLocalPose(LocalPose());
    collider->SetLayer(GetGameObject().Layer());
    collider->SetEnabled(IsActiveAndEnabled());
    collider->SetTrigger(_isTrigger);
}

} // namespace pr
