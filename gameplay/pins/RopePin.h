#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/blocking/InteractionBehaviour.h"
#include "gameplay/pins/AbstractPin.h"
#include "gameplay/pins/MoveComponent.h"
#include "gameplay/pins/PinDotweenAnimationsComponent.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Ref.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/render/ParticleEffectComponent.h"
#include "platform/world/RopeColliderComponent.h"

#include <functional>
#include <memory>
#include <vector>

struct GameElementsFigureData;

/// A movable pin with rope ends tied to it: picked, lifted, led by the finger, inserted into a
/// slot, and pulled into another pin when its rope leaves the board.
class RopePin : public AbstractPin {
public:
    /// The pin's authored parts.
    struct Parts {
        pr::Ref<pr::MeshRendererComponent> lockedMesh;
        pr::Ref<pr::MeshRendererComponent> unlockedMesh;
        std::vector<pr::Ref<pr::RopeColliderComponent>> pinColliders;
        pr::Ref<pr::MeshRendererComponent> pinMesh;
        pr::Ref<MoveComponent> movement;
        pr::Ref<PinDotweenAnimationsComponent> animations;
        bool isLocked = false;
        pr::Ref<pr::ParticleEffectComponent> collapseEffect;
        float raycastRadius = 0.01f;
        pr::Ref<::InteractionBehaviour> interactionBehaviour;
    };

    explicit RopePin(Parts parts);

    pr::Transform& CachedTransform() const { return *_cachedTransform; }
    /// Not locked, movable and not blocked.
    bool IsMovable() const;
    /// Being dragged, or any of its tweens held.
    bool IsMoving() const;
    bool IsAnimating() const;
    /// Joins two rope elements (more than two colliders).
    bool IsMiddlePin() const { return _pinColliders.size() > 2; }
    ::InteractionBehaviour* InteractionBehaviour() const { return _interactionBehaviour.Get(); }

    /// Lifts the pin at `pos` (where the pointer meets the grid plane).
    void Select(pr::Vector3 pos);
    void MovePinAtPosition(pr::Vector3 position);
    void SetPinTargetMovePosition(pr::Vector3 position, std::function<float()> getter);
    /// A ray straight down from just ahead of the pin in the drag direction.
    pr::Ray GetRay(pr::Vector2 drag);
    /// Inserts the pin into the slot.
    void AlignToSlot(pr::Transform& parent) override;
    void Collapse(RopePin& target, PinDotweenAnimationsComponent::UpdateCallback onUpdate,
                  std::function<void()> onComplete, bool isFullyCollapse);
    void Bounce(std::function<void()> onComplete, bool withFx);
    void DisableCollisions();
    void ApplyColorScheme(const std::shared_ptr<pr::Material>& pinMaterial,
                          const std::vector<GameElementsFigureData>& figuresScheme);
    void UpdatePinVisualState(bool isLocked);
    void OnPinBlocked(bool isBlocked);
    void Dispose() override;

    Event<RopePin&, pr::Vector3> OnPinMove;
    Event<RopePin&, bool> OnPinMoveFinish;
    Event<RopePin&> OnPinMoveStart;

    MoveComponent* Movement() const { return _movement.Get(); }
    PinDotweenAnimationsComponent* Animations() const { return _animations.Get(); }
    const std::vector<pr::Ref<pr::RopeColliderComponent>>& PinColliders() const { return _pinColliders; }

protected:
    void Awake() override;

private:
    pr::Ref<pr::MeshRendererComponent> _lockedMesh;
    pr::Ref<pr::MeshRendererComponent> _unlockedMesh;
    std::vector<pr::Ref<pr::RopeColliderComponent>> _pinColliders;
    pr::Ref<pr::MeshRendererComponent> _pinMesh;
    pr::Ref<MoveComponent> _movement;
    pr::Ref<PinDotweenAnimationsComponent> _animations;
    bool _isLocked;
    pr::Ref<pr::ParticleEffectComponent> _collapseEffect;
    float _raycastRadius;
    pr::Ref<::InteractionBehaviour> _interactionBehaviour;
    pr::Ray _cachedRay;
    pr::Transform* _cachedTransform = nullptr;
};
