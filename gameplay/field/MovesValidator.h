#pragma once

class PinSlot;
class RopePin;

/// Which slot a held pin may go to.
class MovesValidator {
public:
    /// True only for an existing slot other than the one already selected, that is available and
    /// carries the pin's figure.
    bool ValidateMove(const RopePin* pin, const PinSlot* fromSlot, const PinSlot* toSlot) const;
};
