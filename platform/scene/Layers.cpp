/*
 * Keeps one table of layer names for the whole program, created on first use so that it is ready
 * even for calls during static initialisation. Slots without a name hold empty text.
 */
#include "platform/scene/Layers.h"

#include "platform/log/Log.h"

#include <array>
#include <fmt/format.h>

namespace pr {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> initial;
        initial[0] = "Default";
        return initial;
    }();
    return names;
}
} // namespace

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error(fmt::format("layer {} is out of range 0..{}", layer, kCount - 1));
        return false;
    }
    // Giving a layer the name it already has passes, and an empty name never counts as taken.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Error(fmt::format("the layer name \"{}\" is already used by layer {}", name, existing));
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed slot.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Names on layers 0 and 3 give 1 | 8 = 9; the unsigned shift keeps layer 31 valid.
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace pr
