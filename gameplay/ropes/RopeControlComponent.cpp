/*
 * Drives the simulated rope through its cursor, attachments, renderer and actor. Initialize unties
 * the rope and starts a restore that sets its length, waits for the solver, writes the stored
 * shape and ties it again. After that, stretch, meaning current length minus rest length, feeds
 * both the drag limit and the tint. Length changes go through the cursor, and a collapse shortens
 * the rope step by step until Dispose takes it apart.
 */
#include "gameplay/ropes/RopeControlComponent.h"

#include "gameplay/ropes/RopeSerializationHelper.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "platform/world/SolverWaits.h"

#include <algorithm>
#include <cmath>

RopeControlComponent::RopeControlComponent(Parts parts)
    : _ropeRenderer(std::move(parts.ropeRenderer)), _ropeSaveData(std::move(parts.ropeSaveData)),
      _attachments(std::move(parts.attachments)), _cursor(std::move(parts.cursor)),
      _rope(std::move(parts.rope)), _ropeMinLength(parts.ropeMinLength), _ropeMaxLength(parts.ropeMaxLength),
      _ropeHighlightThreshold(parts.ropeHighlightThreshold), _ropeHighlightOffset(parts.ropeHighlightOffset),
      _ropePinMoveConstrain(parts.ropePinMoveConstrain) {}

void RopeControlComponent::Initialize() {
    // Tied ends would pull on the particles while the length changes and the stored state is
    // written, so the ties stay off until the restore has finished.
    SetAttachmentsEnabled(false);
    pr::Forget(RestoreRopeFromJson(pr::Ref<RopeControlComponent>(this)), pr::Ref<pr::SceneObject>(this));
}

pr::Task<void> RopeControlComponent::RestoreRopeFromJson(pr::Ref<RopeControlComponent> self) {
    pr::RopeActorComponent* rope = self->_rope.Get();
    pr::RopeSolverComponent* solver = rope ? rope->SolverComponent() : nullptr;
    float lengthChange = rope ? std::fabs(rope->RestLength() - self->_ropeMaxLength) : 0.0f;
    // A rope authored shorter than its maximum grows to it, as one authored longer grows further.
    if (lengthChange > 0.0001f) self->ChangeCursorLength(lengthChange);
    // The solver applies the change at the start of its next step, which need not fall in the
    // next frame: wait for that step, so the stored state meets the particles it was made for.
    if (solver)
        co_await pr::WaitSolverSteps(*solver, 1);
    else
        co_await pr::NextFrame();
    // The growth above still used the cursor's earlier direction; length changes after the restore
    // use this one.
    if (pr::RopeCursorComponent* cursor = self->_cursor.Get()) cursor->SetDirection(false);
    // The rope is looked up again because it may have gone during the wait.
    rope = self->_rope.Get();
    if (self->_ropeSaveData && rope) RopeSerializationHelper::DeserializeRope(*self->_ropeSaveData, *rope);
    // Ties come back only once the particles are in place, and the flag is set last. Without
    // stored data or a rope, both steps still run, so IsRestored turns true all the same.
    self->SetAttachmentsEnabled(true);
    self->_isRestored = true;
}

void RopeControlComponent::SetAttachmentsEnabled(bool isEnabled) {
    for (const auto& attachment : _attachments)
        if (pr::RopeAttachmentComponent* live = attachment.Get()) live->SetEnabled(isEnabled);
}

void RopeControlComponent::ChangeCursorLength(float delta) {
    if (pr::RopeCursorComponent* cursor = _cursor.Get()) cursor->ChangeLength(delta);
}

// Negative while the rope is slack; callers clamp that to 0. A missing rope counts as unstretched.
float RopeControlComponent::Stretch() const {
    const pr::RopeActorComponent* rope = _rope.Get();
    return rope ? rope->CurrentLength() - rope->RestLength() : 0.0f;
}

// With a constrain length of 0.7, a stretch of 0.35 gives 0.5, and 0.7 or more gives 1.
float RopeControlComponent::PinMoveConstrain() const {
    return pr::Mathf::Clamp01(Stretch() / _ropePinMoveConstrain);
}

void RopeControlComponent::HighlightRopeLimits(bool isEnabled) {
    if (!isEnabled) {
        SetHighlightFactor(0);
        return;
    }
    // The tint is on or off, with no blend. With threshold and offset both 0.8 it starts above a
    // stretch of 0.64: 0.6 gives 0.75 and stays off, 0.7 gives 0.875 and turns on.
    float stretch = pr::Mathf::Clamp01(Stretch() / _ropeHighlightThreshold);
    SetHighlightFactor(stretch > _ropeHighlightOffset ? 1.0f : 0.0f);
}

// The pointer is borrowed from the renderer and doesn't keep the material alive, so use it at once
// and don't store it.
pr::Material* RopeControlComponent::RopeMaterial() const {
    pr::RopeRendererComponent* renderer = _ropeRenderer.Get();
    return renderer ? renderer->SharedMaterial().get() : nullptr;
}

void RopeControlComponent::SetHighlightFactor(float colorLerpFactor) {
    // The material is the colour scheme's own, so every rope of that colour shows the tint.
    if (pr::Material* material = RopeMaterial()) material->SetFloat(RopeLimitFactor, colorLerpFactor);
}

void RopeControlComponent::SetBounceOutlineAnimationActive(bool isActive) {
    // The keyword is set on the shared material, so ropes of the same colour pulse together.
    pr::Material* material = RopeMaterial();
    if (!material) return;
    if (isActive)
        material->EnableKeyword(BounceOutlineKeyword);
    else
        material->DisableKeyword(BounceOutlineKeyword);
}

void RopeControlComponent::ApplyColorScheme(const std::shared_ptr<pr::Material>& ropeMaterial) {
    if (pr::RopeRendererComponent* renderer = _ropeRenderer.Get()) renderer->SetSharedMaterial(ropeMaterial);
}

void RopeControlComponent::OnCollapseAnimationUpdate(float deltaTime, float animationTime) {
    // An even share of the maximum length: 1.0 over 0.5 seconds in steps of 0.02 takes 0.04 each
    // step.
    float shrink = _ropeMaxLength / animationTime * deltaTime;
    // Reeled in at least as fast as its ends close in, the rope never has slack to coil up with.
    if (const pr::RopeActorComponent* rope = _rope.Get()) {
        // Slack is what would remain beyond the straight line between the ends. With rest 0.9,
        // shrink 0.04 and ends 0.8 apart it is 0.06, so the step takes 0.10 and the rest length
        // lands on 0.8.
        float slack = rope->RestLength() - shrink - EndDistance(*rope);
        if (slack > 0) shrink += slack;
    }
    // Goes straight to the cursor, because a collapsing rope has to pass below the minimum length.
    ChangeCursorLength(-shrink);
}

float RopeControlComponent::EndDistance(const pr::RopeActorComponent& rope) {
    const pr::RopeSolverComponent* solver = rope.SolverComponent();
    std::span<const int> particles = rope.SolverIndices();
    // Returning the rest length here makes the slack in OnCollapseAnimationUpdate come out
    // negative, so only the even share is reeled in.
    if (!solver || particles.size() < 2) return rope.RestLength();
    return pr::Vector3::Distance(solver->Solver().Position(particles.front()).XYZ(),
                                 solver->Solver().Position(particles.back()).XYZ());
}

void RopeControlComponent::ChangeRopeLength(float delta) {
    const pr::RopeActorComponent* rope = _rope.Get();
    if (!rope) return;
    float rest = rope->RestLength();
    // With limits 0.65 and 1.0, a rest of 0.9 changed by 0.3 stops at 1.0, so the cursor gets 0.1.
    // A rest already outside the limits is brought back to the nearer one, whatever small delta is
    // asked for.
    float target = std::clamp(rest + delta, _ropeMinLength, _ropeMaxLength);
    if (std::fabs(target - rest) < 0.001f) return;
    ChangeCursorLength(target - rest);
}

void RopeControlComponent::ChangeRopeLengthWithoutLimits(float delta) { ChangeCursorLength(delta); }

void RopeControlComponent::Dispose() {
    pr::RopeActorComponent* rope = _rope.Get();
    // Both the end of a collapse and RopeElement::Dispose come here; the rope's pending destroy
    // request tells the second call that the work is done.
    if (!rope || rope->IsDestroyRequested()) return;
    if (pr::RopeCursorComponent* cursor = _cursor.Get()) pr::Destroy(*cursor);
    for (const auto& attachment : _attachments)
        if (pr::RopeAttachmentComponent* live = attachment.Get()) pr::Destroy(*live);
    _attachments.clear();
    if (pr::RopeRendererComponent* renderer = _ropeRenderer.Get()) pr::Destroy(*renderer);
    pr::Destroy(*rope);
}
