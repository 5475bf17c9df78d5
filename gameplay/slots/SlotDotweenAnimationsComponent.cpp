/*
 * Runs two independent tweens for a slot, a flip of its transform and an endless pulse written to
 * the highlight's material. Each has its own handle, and starting one first stops its predecessor,
 * so two tweens never compete for the same value.
 */
#include "gameplay/slots/SlotDotweenAnimationsComponent.h"

#include "gameplay/animations/StopTween.h"

#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kPulseEnd = 6.2831855f;
// At this duration the value moves at a constant 4 per unit of time, as 6.28 / 1.57 = 4.
constexpr float kPulseDuration = 1.5707964f;
} // namespace

void SlotDotweenAnimationsComponent::FlipSlot(float animationTime) {
    StopFlipTween();
    pr::Transform& slot = GetTransform();
    _flipTween =
        pr::Tweens::LocalRotate(slot, slot.LocalEulerAngles() + pr::Vector3(180, 0, 0), animationTime);
}

void SlotDotweenAnimationsComponent::HighlightAsSelectedSlot(bool isSelected) {
    // Stopping comes before the early return, so it serves both deselection and a repeated
    // selection.
    StopBounceTween();
    pr::MeshRendererComponent* highlight = _selectedHighlight.Get();
    if (!isSelected || !highlight) return;
    pr::Ref<pr::MeshRendererComponent> renderer(highlight);
    _bounceTweener = pr::Tweens::Value(0.0f, kPulseEnd, kPulseDuration,
                                       [renderer](float value) {
                                           // The Ref is resolved on every step because the
                                           // renderer may be gone while the tween still runs.
                                           pr::MeshRendererComponent* live = renderer.Get();
                                           if (live && live->SharedMaterial())
                                               live->SharedMaterial()->SetFloat(BounceValue, value);
                                       })
                         .SetLoops(-1, pr::LoopType::Yoyo)
                         .SetEase(pr::Ease::Linear)
                         .SetLink(highlight->GetGameObject());
}

void SlotDotweenAnimationsComponent::StopBounceTween() { StopTween(_bounceTweener); }
void SlotDotweenAnimationsComponent::StopFlipTween() { StopTween(_flipTween); }
