/*
 * Joins a pin's steering, tweens, colliders and looks into the steps of a move. Select lifts the
 * pin and hands it to the steering once the lift is done; AlignToSlot stops the steering, plays
 * the insert and freezes the pin in its slot. Collapse flies it into another pin and Bounce
 * shrinks it away. Parts are checked before use, so a missing one drops its share of the work, and
 * Select and AlignToSlot do nothing without both movement and animations.
 */
#include "gameplay/pins/RopePin.h"

#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/world/ColliderComponent.h"

RopePin::RopePin(Parts parts)
    : _lockedMesh(std::move(parts.lockedMesh)), _unlockedMesh(std::move(parts.unlockedMesh)),
      _pinColliders(std::move(parts.pinColliders)), _pinMesh(std::move(parts.pinMesh)),
      _movement(std::move(parts.movement)), _animations(std::move(parts.animations)),
      _isLocked(parts.isLocked), _collapseEffect(std::move(parts.collapseEffect)),
      _raycastRadius(parts.raycastRadius), _interactionBehaviour(std::move(parts.interactionBehaviour)) {}

void RopePin::Awake() {
    _cachedTransform = &GetTransform();
    if (::InteractionBehaviour* behaviour = _interactionBehaviour.Get()) {
        // Subscribed before Initialize, so a block state announced during that call would reach
        // the meshes.
        behaviour->OnBlock.Add({this, &RopePin::OnPinBlocked});
        behaviour->Initialize(_isLocked, false);
    }
}

bool RopePin::IsMovable() const {
    const MoveComponent* movement = _movement.Get();
    const ::InteractionBehaviour* behaviour = _interactionBehaviour.Get();
    // A pin without a movement part cannot be moved, while one without an interaction behaviour
    // counts as not blocked.
    return !_isLocked && movement && movement->IsMovable() && !(behaviour && behaviour->IsBlocked());
}

bool RopePin::IsMoving() const {
    const MoveComponent* movement = _movement.Get();
    // Stays true after a collapse or bounce has finished, because those tweens remain held until
    // stopped.
    return (movement && movement->IsMovingAllowed()) || IsAnimating();
}

bool RopePin::IsAnimating() const {
    const PinDotweenAnimationsComponent* animations = _animations.Get();
    return animations && animations->IsAnimating();
}

void RopePin::Select(pr::Vector3 pos) {
    MoveComponent* movement = _movement.Get();
    PinDotweenAnimationsComponent* animations = _animations.Get();
    if (!movement || !animations) return;
    // A pin seated by AlignToSlot has all axes frozen, so its position is released before the
    // lift.
    movement->Freeze(false);
    pr::Ref<RopePin> self(this);
    animations->PlayMoveUpAnimation(pos, [self] {
        RopePin* pin = self.Get();
        if (!pin || !pin->_movement) return;
        // The height is frozen only now that the pin has reached it. AllowMoving comes before the
        // events because it clears the target and getter, which would wipe out a target set by a
        // listener.
        pin->_movement->FreezeVerticalAxis();
        pin->_movement->AllowMoving(true);
        pin->OnPinMoveStart.Invoke(*pin);
        pin->OnPinMove.Invoke(*pin, pin->GetTransform().Position());
    });
}

// Only announces the position; the body is steered through SetPinTargetMovePosition.
void RopePin::MovePinAtPosition(pr::Vector3 position) { OnPinMove.Invoke(*this, position); }

void RopePin::SetPinTargetMovePosition(pr::Vector3 position, std::function<float()> getter) {
    if (MoveComponent* movement = _movement.Get()) movement->SetTargetPosition(position, std::move(getter));
}

pr::Ray RopePin::GetRay(pr::Vector2 drag) {
    const pr::Transform& transform = GetTransform();
    // The drag's x and y become world x and z: with a radius of 0.5, a drag of (1, 0) moves the
    // origin 0.5 along x. The ray then runs down the pin's own axis.
    pr::Vector3 origin =
        transform.Position() + pr::Vector3(drag.x * _raycastRadius, 0, drag.y * _raycastRadius);
    _cachedRay = pr::Ray(origin, -transform.Up());
    return _cachedRay;
}

void RopePin::AlignToSlot(pr::Transform& parent) {
    MoveComponent* movement = _movement.Get();
    PinDotweenAnimationsComponent* animations = _animations.Get();
    if (!movement || !animations) return;
    movement->SetKinematicForRopes(true);
    // Steering stops first, so it does not pull against the insert tween.
    movement->AllowMoving(false);
    pr::Transform& pin = GetTransform();
    // Read before SetParent, after which it would be true for every slot.
    bool isMovedAtTheSameSlot = pin.Parent() == &parent;
    pin.SetParent(&parent, true);
    movement->Freeze(false);
    pr::Ref<RopePin> self(this);
    animations->PlayInsertAnimation(parent.Position(), [self, isMovedAtTheSameSlot] {
        RopePin* live = self.Get();
        if (!live || !live->_movement) return;
        live->_movement->SetKinematicForRopes(false);
        live->_movement->Freeze(true);
        live->OnPinMoveFinish.Invoke(*live, isMovedAtTheSameSlot);
    });
}

void RopePin::Collapse(RopePin& target, PinDotweenAnimationsComponent::UpdateCallback onUpdate,
                       std::function<void()> onComplete, bool isFullyCollapse) {
    DisableCollisions();
    if (MoveComponent* movement = _movement.Get()) {
        // Makes the body kinematic, so MoveComponent's idle step leaves its velocity alone while
        // the tween flies it.
        movement->FullyUnlockMovement();
        movement->AllowMoving(false);
        movement->SetMovable(false);
    }
    if (MoveComponent* targetMovement = target._movement.Get()) {
        targetMovement->AllowMoving(false);
        // When only one element of a rope collapses, the pin that stays can be moved again.
        targetMovement->SetMovable(!isFullyCollapse);
    }
    // The target's position is taken once, at the start; the flight does not follow it later.
    if (PinDotweenAnimationsComponent* animations = _animations.Get())
        animations->PlayPinCollapseAnimation(target.GetTransform().Position(), std::move(onUpdate),
                                             std::move(onComplete));
}

void RopePin::Bounce(std::function<void()> onComplete, bool withFx) {
    pr::ParticleEffectComponent* effect = _collapseEffect.Get();
    // An effect already playing is left to run on rather than started again.
    if (withFx && effect && !effect->IsPlaying()) effect->Play();
    if (PinDotweenAnimationsComponent* animations = _animations.Get())
        animations->PlayPinBounceAnimation(std::move(onComplete));
}

void RopePin::DisableCollisions() {
    for (const auto& collider : _pinColliders)
        if (pr::RopeColliderComponent* wrapper = collider.Get())
            if (pr::ColliderComponent* source = wrapper->SourceCollider()) source->SetEnabled(false);
}

void RopePin::ApplyColorScheme(const std::shared_ptr<pr::Material>& pinMaterial,
                               const std::vector<GameElementsFigureData>& figuresScheme) {
    const ::InteractionBehaviour* behaviour = _interactionBehaviour.Get();
    int figureId = behaviour ? behaviour->FigureId() : 0;
    // Figure id 0, also used when there is no behaviour, keeps the current meshes. Otherwise the
    // first scheme entry with the id is used, and the material below is set either way.
    if (figureId != 0) {
        for (const GameElementsFigureData& figure : figuresScheme) {
            if (figure.FigureId != figureId) continue;
            if (pr::MeshRendererComponent* mesh = _unlockedMesh.Get())
                mesh->SetMesh(figure.PinData.UsualMesh);
            if (pr::MeshRendererComponent* mesh = _lockedMesh.Get()) mesh->SetMesh(figure.PinData.LockedMesh);
            break;
        }
    }
    if (pr::MeshRendererComponent* mesh = _pinMesh.Get()) mesh->SetSharedMaterial(pinMaterial);
}

void RopePin::UpdatePinVisualState(bool isLocked) {
    if (pr::MeshRendererComponent* mesh = _lockedMesh.Get()) mesh->GetGameObject().SetActive(isLocked);
    if (pr::MeshRendererComponent* mesh = _unlockedMesh.Get()) mesh->GetGameObject().SetActive(!isLocked);
}

void RopePin::OnPinBlocked(bool isBlocked) { UpdatePinVisualState(isBlocked); }

void RopePin::Dispose() {
    // The tweens stop and the block handler is removed before the object is destroyed, so neither
    // calls into a pin that is gone.
    if (PinDotweenAnimationsComponent* animations = _animations.Get()) animations->Dispose();
    if (::InteractionBehaviour* behaviour = _interactionBehaviour.Get())
        behaviour->OnBlock.Remove({this, &RopePin::OnPinBlocked});
    AbstractPin::Dispose();
}
