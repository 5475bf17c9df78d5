#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pr {

/// One subscription of a signal as the signal keeps it; the typed handler lives in the signal's
/// own derived entry.
struct SignalSlot {
    std::uint64_t id = 0;
    int order = 0;
    /// Cleared on disconnect, so an emission already under way skips the slot from then on.
    bool connected = true;

    virtual ~SignalSlot() = default;
};

/// The part of a signal that does not depend on its arguments: the ordered slot list, replaced as
/// a whole on every change, so an emission walks the list as it was when it began while handlers
/// connect and disconnect. Connections reach it through a weak pointer and so outlive it safely.
class SignalCore {
public:
    using SlotList = std::vector<std::shared_ptr<SignalSlot>>;

    /// Inserts `slot` after every slot of a lower or equal order; answers its id.
    std::uint64_t Connect(std::shared_ptr<SignalSlot> slot, int order);
    /// False when no connected slot has that id.
    bool Disconnect(std::uint64_t id);
    bool IsConnected(std::uint64_t id) const;
    void DisconnectAll();
    std::size_t Count() const { return _slots->size(); }
    /// The list as it is now; it stays unchanged while the caller holds it.
    std::shared_ptr<const SlotList> Snapshot() const { return _slots; }

private:
    std::shared_ptr<const SlotList> _slots = std::make_shared<const SlotList>();
    std::uint64_t _lastId = 0;
};

} // namespace pr
