#pragma once

#include "gameplay/field/GameFieldManager.h"

/// The field of a tutorial level: only the tutorial pin may be picked, and every free-rope pass
/// is announced so the tutorial can go on.
class TutorialGameFieldManager : public GameFieldManager {
public:
    TutorialGameFieldManager(Parts parts, pr::Ref<RopePin> tutorialPin, pr::Ref<PinSlot> tutorialSlot)
        : GameFieldManager(std::move(parts)), _tutorialPin(std::move(tutorialPin)),
          _tutorialSlot(std::move(tutorialSlot)) {}

    RopePin* TutorialPin() const { return _tutorialPin.Get(); }
    PinSlot* TutorialSlot() const { return _tutorialSlot.Get(); }

    void StartMove(PinSlot& slot, RopePin& pin, pr::Vector2 pos) override;
    void FindAndRemoveFreeRopes() override;

    /// Raised after every free-rope pass, also one that found something moving.
    Event<> OnFreeRopesCheckComplete;

private:
    pr::Ref<RopePin> _tutorialPin;
    pr::Ref<PinSlot> _tutorialSlot;
};
