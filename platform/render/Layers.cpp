/*
 * Hands out layer indices by name from a fixed table, where an empty string marks a free slot. A
 * mutex guards the lookups, and a slot once taken keeps its name.
 */
#include "platform/render/Layers.h"

#include "platform/log/Log.h"

namespace pr {

Layers::Layers() { _names[0] = "Default"; }

Layers& Layers::Process() {
    static Layers table;
    return table;
}

int Layers::IndexOf(std::string_view name) {
    std::lock_guard lock(_mutex);
    for (size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return static_cast<int>(i);
    // Runs only after the whole table was searched, so a known name does not get a second index.
    for (size_t i = 0; i < _names.size(); ++i) {
        if (_names[i].empty() && !name.empty()) {
            _names[i] = name;
            return static_cast<int>(i);
        }
    }
    Log::Error("No layer is free for \"" + std::string(name) + "\"");
    return -1;
}

std::string Layers::NameOf(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    std::lock_guard lock(_mutex);
    return _names[static_cast<size_t>(layer)];
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // IndexOf takes the lock itself, so it must not be held here. Indices 0 and 3 give 1 | 8 = 9;
    // a failed lookup adds no bit.
    for (std::string_view name : names)
        mask |= MaskOf(IndexOf(name));
    return mask;
}

} // namespace pr
