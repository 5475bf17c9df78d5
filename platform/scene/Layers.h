#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pr {

/// The project's named object layers (0..31), shared by physics masks and camera culling.
/// Layer 0 is "Default"; the others are named by explicit calls at start-up.
class Layers {
public:
    static constexpr int kCount = 32;

    /// Names a layer; false (and an error in the log) for an index out of range or a name in use
    /// by another layer.
    static bool Define(int layer, std::string name);
    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or an empty text.
    static std::string LayerToName(int layer);
    /// The mask with the bits of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace pr
