/*
 * Keeps a signal's subscriptions in a list that is copied, changed and swapped in, never edited in
 * place, so a snapshot held by an emission stays intact.
 */
#include "platform/signal/SignalCore.h"

#include <algorithm>

namespace pr {

std::uint64_t SignalCore::Connect(std::shared_ptr<SignalSlot> slot, int order) {
    // Ids start at 1, so a default Connection with id 0 matches no slot.
    slot->id = ++_lastId;
    slot->order = order;
    auto next = std::make_shared<SlotList>(*_slots);
    // Finds the first slot of a higher order: with orders 0, 0, 5, a new 0 goes in at index 2.
    const auto position = std::upper_bound(next->begin(), next->end(), order,
                                           [](int value, const auto& other) { return value < other->order; });
    next->insert(position, std::move(slot));
    _slots = std::move(next);
    return _lastId;
}

bool SignalCore::Disconnect(std::uint64_t id) {
    const auto found =
        std::find_if(_slots->begin(), _slots->end(), [id](const auto& slot) { return slot->id == id; });
    if (found == _slots->end()) return false;
    (*found)->connected = false;
    auto next = std::make_shared<SlotList>();
    next->reserve(_slots->size() - 1);
    for (const auto& slot : *_slots)
        if (slot->id != id) next->push_back(slot);
    _slots = std::move(next);
    return true;
}

bool SignalCore::IsConnected(std::uint64_t id) const {
    return std::any_of(_slots->begin(), _slots->end(), [id](const auto& slot) { return slot->id == id; });
}

void SignalCore::DisconnectAll() {
    // Snapshots still hold these slots; the flag is what stops their handlers.
    for (const auto& slot : *_slots)
        slot->connected = false;
    _slots = std::make_shared<const SlotList>();
}

} // namespace pr
