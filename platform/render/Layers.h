#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pr {

/// The process's named layers (at most 32) and masks of them. A name gets the next free index
/// the first time it is used, so "Pins" and "Ropes" need no set-up; "Default" is layer 0.
class Layers {
public:
    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t kNothing = 0;

    /// The index of `name`, taking a free one for a new name; -1 (and logged) when all are taken.
    static int NameToLayer(std::string_view name);
    /// The name of a layer index, empty for an unused or out-of-range index.
    static std::string LayerToName(int layer);
    /// The mask with the bits of the named layers set.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

} // namespace pr
