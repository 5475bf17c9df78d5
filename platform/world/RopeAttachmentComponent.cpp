/*
 * Ties a rope particle to a collider inside their common solver. Awake() creates the tie, enabling
 * and disabling only switch it, and Release() destroys it for good. The rope actor is remembered
 * at binding, so later calls reach its solver again.
 */
#include "platform/world/RopeAttachmentComponent.h"

#include "platform/log/Log.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeColliderComponent.h"

namespace pr {

RopeAttachmentComponent::RopeAttachmentComponent(Ref<RopeColliderComponent> target, int particleInRope,
                                                 AttachmentType type)
    : _target(std::move(target)), _particleInRope(particleInRope), _type(type) {}

RopeAttachmentComponent::~RopeAttachmentComponent() { Release(); }

RopeActorComponent* RopeAttachmentComponent::Actor() const {
    return GetGameObject().GetComponent<RopeActorComponent>();
}

void RopeAttachmentComponent::Awake() {
    Bind();
    // A component that wakes disabled must have its new tie switched off at once.
    ApplyEnabled();
}

void RopeAttachmentComponent::Bind() {
    if (_attachment.IsValid() || _released) return;
    _actor = Actor();
    // The actor must have joined by now, since Solver() does not join it. ColliderIndex() below
    // does join on first use, so the target may wake later.
    IRopeSolver* solver = _actor ? _actor->Solver() : nullptr;
    RopeColliderComponent* target = _target.Get();
    int colliderIndex = target ? target->ColliderIndex() : -1;
    // A collider index has meaning only within its own solver, hence the comparison. The two
    // earlier tests ensure that target and _actor are not null when it runs.
    if (!solver || colliderIndex < 0 || target->SolverComponent() != _actor->SolverComponent()) {
        Log::Error("the attachment on \"" + GetGameObject().Name() +
                   "\" needs a rope and a collider of the same solver");
        return;
    }
    _attachment = solver->Attach(_actor->Handle(), _particleInRope, colliderIndex, _type);
}

void RopeAttachmentComponent::ApplyEnabled() {
    RopeActorComponent* actor = _actor.Get();
    if (IRopeSolver* solver = actor ? actor->Solver() : nullptr)
        solver->SetAttachmentEnabled(_attachment, IsActiveAndEnabled());
}

void RopeAttachmentComponent::Release() {
    _released = true;
    RopeActorComponent* actor = _actor.Get();
    if (IRopeSolver* solver = actor ? actor->Solver() : nullptr) solver->DestroyAttachment(_attachment);
    _attachment = {};
}

} // namespace pr
