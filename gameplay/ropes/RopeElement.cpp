/*
 * Links two pins to the rope simulated between them. Pin drags arrive as events and are answered
 * with the rope's stretch, which limits the pin and tints the rope. A collapse picks the pin to
 * pull, reels the rope in during the flight and ends in one shared closing step that takes the
 * rope apart, lets go of the pins and bounces them. Pins can be shared with neighbouring elements,
 * which decides who may be pulled and why handlers are removed with care.
 */
#include "gameplay/ropes/RopeElement.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
void ToggleIfMarked(RopePin* pin) {
    // A missing pin or behaviour is passed over, and an unmarked pin keeps its state.
    InteractionBehaviour* behaviour = pin ? pin->InteractionBehaviour() : nullptr;
    if (behaviour && behaviour->SwapStateOnPlayerFinishMove())
        behaviour->Block(!behaviour->IsBlocked(), false);
}
} // namespace

// A shared pin carries handlers from each element holding it. Unsubscribe must name the same
// object and method pairs, or a handler stays behind.
void RopeElement::Subscribe(RopePin& pin) {
    pin.OnPinMove.Add({this, &RopeElement::OnPinMoveHandler});
    pin.OnPinMoveFinish.Add({this, &RopeElement::OnPinMoveFinishHandler});
}

void RopeElement::Unsubscribe(RopePin& pin) {
    pin.OnPinMove.Remove({this, &RopeElement::OnPinMoveHandler});
    pin.OnPinMoveFinish.Remove({this, &RopeElement::OnPinMoveFinishHandler});
}

void RopeElement::Initialize() {
    if (RopePin* begin = _begin.Get()) Subscribe(*begin);
    if (RopePin* end = _end.Get()) Subscribe(*end);
    if (RopeControlComponent* control = _ropeControl.Get()) control->Initialize();
}

void RopeElement::OnPinMoveHandler(RopePin& pin, pr::Vector3 target) {
    pr::Ref<RopeControlComponent> control = _ropeControl;
    // The pin gets a getter instead of a number, so the hold-back follows the stretch as it
    // changes between drag events. It captures the control's reference and not this element, and
    // yields 0, no hold-back, once the control is gone.
    pin.SetPinTargetMovePosition(target, [control] {
        const RopeControlComponent* live = control.Get();
        return live ? live->PinMoveConstrain() : 0.0f;
    });
    if (RopeControlComponent* live = control.Get()) live->HighlightRopeLimits(true);
}

// The tint goes off however the move ended, so both arguments are ignored.
void RopeElement::OnPinMoveFinishHandler(RopePin& /*pin*/, bool /*isMovedAtTheSameSlot*/) {
    if (RopeControlComponent* control = _ropeControl.Get()) control->SetHighlightFactor(0);
}

void RopeElement::ApplyColorScheme(const std::shared_ptr<pr::Material>& pinMaterial,
                                   const std::shared_ptr<pr::Material>& ropeMaterial,
                                   const std::vector<GameElementsFigureData>& figuresScheme) {
    if (RopePin* begin = _begin.Get()) begin->ApplyColorScheme(pinMaterial, figuresScheme);
    if (RopePin* end = _end.Get()) end->ApplyColorScheme(pinMaterial, figuresScheme);
    if (RopeControlComponent* control = _ropeControl.Get()) control->ApplyColorScheme(ropeMaterial);
}

// If only the first pin is a middle pin, the roles swap and the second flies into it. If both are,
// a partial collapse reels in the rope alone, while a full one still pulls a pin, since the whole
// rope is leaving.
void RopeElement::CollapseRopeElement(std::function<void()> onComplete, bool fullyCollapse) {
    RopePin* pulled = _begin.Get();
    RopePin* target = _end.Get();
    // A middle pin is never pulled: it still holds the rope's next element.
    if (pulled && pulled->IsMiddlePin()) std::swap(pulled, target);
    // Both pins still hold other elements of the rope: neither may fly off and vanish.
    bool pullsNoPin = !fullyCollapse && pulled && pulled->IsMiddlePin();
    pr::Ref<RopeElement> self(this);
    pr::Ref<RopePin> pulledRef(pullsNoPin ? nullptr : pulled);
    // The common end of all three paths below. It may run long after this call, so it holds
    // references and looks them up again; if the element is gone by then, nothing runs, onComplete
    // included.
    auto done = [self, pulledRef, onComplete, fullyCollapse] {
        RopeElement* element = self.Get();
        if (!element) return;
        if (RopeControlComponent* control = element->_ropeControl.Get()) control->Dispose();
        // A pin that stays on the board answers only the elements still holding it.
        element->UnsubscribeFromPins();
        // Only a full collapse uses onComplete. A partial one reports through
        // OnRopeElementCollapseAnimationComplete alone.
        if (fullyCollapse) {
            element->BounceRopePins(onComplete);
        } else if (RopePin* pin = pulledRef.Get()) {
            // The pulled pin is disposed only when its bounce reports back; the target pin stays
            // on the board for the elements it still holds.
            pr::Ref<RopePin> bounced(pin);
            pin->Bounce(
                [bounced] {
                    if (RopePin* live = bounced.Get()) live->Dispose();
                },
                true);
        }
        // Raised in both modes without waiting for the bounce callbacks.
        element->OnRopeElementCollapseAnimationComplete.Invoke(*element);
    };
    // With a pin missing there is no flight to wait for, so the closing step runs before this call
    // returns.
    if (!pulled || !target) {
        done();
        return;
    }
    if (pullsNoPin) {
        CollapseWithoutPulling(done);
        return;
    }
    pr::Ref<RopeControlComponent> control = _ropeControl;
    pulled->Collapse(
        *target,
        [control](float deltaTime, float animationTime) {
            if (RopeControlComponent* live = control.Get())
                live->OnCollapseAnimationUpdate(deltaTime, animationTime);
        },
        done, fullyCollapse);
}

void RopeElement::CollapseWithoutPulling(std::function<void()> done) {
    // The rope reels in over the time a pulled pin would fly, in the same fixed steps.
    const RopePin* begin = _begin.Get();
    const PinDotweenAnimationsComponent* animations = begin ? begin->Animations() : nullptr;
    float time = animations ? animations->CollapseMoveTime()
                            : PinDotweenAnimationsComponent::Settings{}.collapseMoveTime;
    pr::Ref<RopeControlComponent> control = _ropeControl;
    // The tweened value is unused: the tween is only a clock. Its updates are fixed steps, which
    // is why each one reels in by FixedDeltaTime; a frame-based update would make the total depend
    // on the frame rate.
    pr::Tweens::Value(0.0f, 1.0f, time, [](float) {})
        .SetUpdate(pr::UpdateType::Fixed)
        .SetTarget(*this)
        .OnUpdate([control, time] {
            if (RopeControlComponent* live = control.Get())
                live->OnCollapseAnimationUpdate(pr::Time::FixedDeltaTime(), time);
        })
        .OnComplete(std::move(done));
}

void RopeElement::BounceRopePins(std::function<void()> onComplete) {
    // Only the first pin's bounce carries onComplete, so two bouncing pins don't report twice. The
    // other just plays its animation.
    if (RopePin* begin = _begin.Get()) begin->Bounce(std::move(onComplete), true);
    if (RopePin* end = _end.Get())
        if (PinDotweenAnimationsComponent* animations = end->Animations())
            animations->PlayPinBounceAnimation(nullptr);
}

void RopeElement::SetRopeOutlineBounceAnimationActive(bool isActive) {
    if (RopeControlComponent* control = _ropeControl.Get())
        control->SetBounceOutlineAnimationActive(isActive);
}

void RopeElement::SwapMarkedPinsState() {
    ToggleIfMarked(_begin.Get());
    ToggleIfMarked(_end.Get());
}

bool RopeElement::IsAnimating() const {
    const RopePin* begin = _begin.Get();
    const RopePin* end = _end.Get();
    return (begin && begin->IsAnimating()) || (end && end->IsAnimating());
}

bool RopeElement::IsAnyPinMoving() const {
    const RopePin* begin = _begin.Get();
    const RopePin* end = _end.Get();
    return (begin && begin->IsMoving()) || (end && end->IsMoving());
}

// Can run more than once for an element, after a collapse and again from OnDestroy, so Remove may
// meet handlers that are already gone.
void RopeElement::UnsubscribeFromPins() {
    for (RopePin* pin : {_begin.Get(), _end.Get()})
        if (pin) Unsubscribe(*pin);
}

void RopeElement::OnDestroy() { UnsubscribeFromPins(); }

void RopeElement::Dispose() {
    for (RopePin* pin : {_begin.Get(), _end.Get()}) {
        if (!pin) continue;
        // Handlers go before the pin does, so nothing the pin raises while being disposed comes
        // back to this element.
        Unsubscribe(*pin);
        pin->Dispose();
    }
    // Has no further effect if a finished collapse has already taken the rope apart.
    if (RopeControlComponent* control = _ropeControl.Get()) control->Dispose();
    pr::Destroy(GetGameObject());
}
