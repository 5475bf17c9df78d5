#pragma once

#include "foundation/utilities/events/Event.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/ropes/RopeControlComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <vector>

struct GameElementsFigureData;

/// One simulated rope between two movable pins: it answers its pins' drags with its stretch,
/// collapses into one of them when it leaves the board, and toggles its marked pins after moves.
class RopeElement : public pr::Component {
public:
    RopeElement(pr::Ref<RopePin> begin, pr::Ref<RopePin> end, pr::Ref<RopeControlComponent> ropeControl)
        : _begin(std::move(begin)), _end(std::move(end)), _ropeControl(std::move(ropeControl)) {}

    RopePin* Begin() const { return _begin.Get(); }
    RopePin* End() const { return _end.Get(); }
    RopeControlComponent* RopeControl() const { return _ropeControl.Get(); }

    /// Wires the element to both pins and starts restoring its rope.
    void Initialize();
    void OnPinMoveHandler(RopePin& pin, pr::Vector3 target);
    void OnPinMoveFinishHandler(RopePin& pin, bool isMovedAtTheSameSlot);
    void ApplyColorScheme(const std::shared_ptr<pr::Material>& pinMaterial,
                          const std::shared_ptr<pr::Material>& ropeMaterial,
                          const std::vector<GameElementsFigureData>& figuresScheme);
    /// Pulls one pin into the other while the rope reels in, then takes the rope apart.
    void CollapseRopeElement(std::function<void()> onComplete, bool fullyCollapse);
    void BounceRopePins(std::function<void()> onComplete);
    void SetRopeOutlineBounceAnimationActive(bool isActive);
    /// Raised by whoever tore the element's physics rope.
    void NotifyRopeTeared() { OnRopeElementTeared.Invoke(*this); }
    void SwapMarkedPinsState();
    bool IsAnimating() const;
    bool IsAnyPinMoving() const;
    void Dispose();

    Event<RopeElement&> OnRopeElementTeared;
    Event<RopeElement&> OnRopeElementCollapseAnimationComplete;

protected:
    /// Pins may outlive the element; their events must not call it once it is gone.
    void OnDestroy() override;

private:
    void UnsubscribeFromPins();
    void Subscribe(RopePin& pin);
    void Unsubscribe(RopePin& pin);
    void CollapseWithoutPulling(std::function<void()> done);

    pr::Ref<RopePin> _begin;
    pr::Ref<RopePin> _end;
    pr::Ref<RopeControlComponent> _ropeControl;
};
