/*
 * Looks up pins and slots by key, giving null for a missing entry or a pin that is no RopePin.
 */
#include "gameplay/builder/BuiltLevel.h"

RopePin* BuiltLevel::MovablePin(std::string_view id) const {
    auto found = Pins.find(id);
    return found == Pins.end() ? nullptr : dynamic_cast<RopePin*>(found->second.Get());
}

PinSlot* BuiltLevel::SlotAt(GridCoordinate cell) const {
    auto found = Slots.find({cell.Column, cell.Row});
    return found == Slots.end() ? nullptr : found->second.Get();
}
