#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pr {

/// Objects kept in reusable slots and reached by (index, generation) handles: a handle to a
/// destroyed object reads as empty, even after its slot was reused. Iteration is in slot order,
/// so everything built on it is reproducible.
template <typename T> class SlotList {
public:
    struct Key {
        std::uint32_t index = UINT32_MAX;
        std::uint32_t generation = 0;
    };

    template <typename... Args> Key Emplace(Args&&... args) {
        std::uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(_slots.size());
            _slots.emplace_back();
        }
        Slot& slot = _slots[index];
        slot.value.emplace(std::forward<Args>(args)...);
        return {index, slot.generation};
    }

    bool Erase(std::uint32_t index, std::uint32_t generation) {
        T* value = Get(index, generation);
        if (!value) return false;
        Slot& slot = _slots[index];
        slot.value.reset();
        ++slot.generation;
        _free.push_back(index);
        return true;
    }

    T* Get(std::uint32_t index, std::uint32_t generation) {
        if (index >= _slots.size()) return nullptr;
        Slot& slot = _slots[index];
        return slot.value && slot.generation == generation ? &*slot.value : nullptr;
    }
    const T* Get(std::uint32_t index, std::uint32_t generation) const {
        return const_cast<SlotList*>(this)->Get(index, generation);
    }
    /// The live object in a slot whatever its generation, or nullptr.
    T* AtSlot(std::uint32_t index) {
        return index < _slots.size() && _slots[index].value ? &*_slots[index].value : nullptr;
    }
    const T* AtSlot(std::uint32_t index) const { return const_cast<SlotList*>(this)->AtSlot(index); }
    std::uint32_t GenerationAt(std::uint32_t index) const {
        return index < _slots.size() ? _slots[index].generation : 0;
    }
    std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(_slots.size()); }

    /// Calls `fn(index, value)` for every live object in slot order.
    template <typename Fn> void ForEach(Fn&& fn) {
        for (std::uint32_t i = 0; i < _slots.size(); ++i)
            if (_slots[i].value) fn(i, *_slots[i].value);
    }
    template <typename Fn> void ForEach(Fn&& fn) const {
        for (std::uint32_t i = 0; i < _slots.size(); ++i)
            if (_slots[i].value) fn(i, *_slots[i].value);
    }

private:
    struct Slot {
        std::optional<T> value;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
};

} // namespace pr
