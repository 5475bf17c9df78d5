/*
 * Refuses a move by the plain slot tests first, then compares figure ids through the two
 * behaviours.
 */
#include "gameplay/field/MovesValidator.h"

#include "gameplay/pins/RopePin.h"
#include "gameplay/slots/PinSlot.h"

bool MovesValidator::ValidateMove(const RopePin* pin, const PinSlot* fromSlot, const PinSlot* toSlot) const {
    if (!toSlot || toSlot == fromSlot || !toSlot->IsAvailable()) return false;
    // A null pin or a missing behaviour ends in a refusal.
    const InteractionBehaviour* pinBehaviour = pin ? pin->InteractionBehaviour() : nullptr;
    const InteractionBehaviour* slotBehaviour = toSlot->InteractionBehaviour();
    if (!pinBehaviour || !slotBehaviour) return false;
    return pinBehaviour->FigureId() == slotBehaviour->FigureId();
}
