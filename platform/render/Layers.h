#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

namespace pr {

/// Named layers (at most 32) and masks of them. A name gets the next free index the first time
/// it is used, so "Pins" and "Ropes" need no set-up; "Default" is layer 0. The static calls use
/// the process's table.
class Layers {
public:
    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t kNothing = 0;
    static constexpr int kCount = 32;

    Layers();
    static Layers& Process();

    /// The index of `name`, taking a free one for a new name; -1 (and logged) when all are taken.
    int IndexOf(std::string_view name);
    /// The name of a layer index, empty for an unused or out-of-range index.
    std::string NameOf(int layer);
    /// The mask with the bits of the named layers set.
    uint32_t Mask(std::initializer_list<std::string_view> names);

    static int NameToLayer(std::string_view name) { return Process().IndexOf(name); }
    static std::string LayerToName(int layer) { return Process().NameOf(layer); }
    static uint32_t GetMask(std::initializer_list<std::string_view> names) { return Process().Mask(names); }
    static constexpr uint32_t MaskOf(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

private:
    std::mutex _mutex;
    std::array<std::string, kCount> _names;
};

} // namespace pr
