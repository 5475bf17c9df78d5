#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pr {

/// Up to 32 named layers and which pairs of them collide. Layer 0 is "Default"; every pair
/// collides until told otherwise.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    PhysicsLayers();

    /// Names a layer; false for an index outside 0..31 or a name another layer already has.
    bool SetName(int layer, std::string_view name);
    /// The layer of that name, or -1.
    int NameToLayer(std::string_view name) const;
    /// The layer's name, empty for an unnamed or invalid layer.
    const std::string& LayerToName(int layer) const;
    /// The mask of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// Mask of the layers that collide with `layer`.
    std::uint32_t CollisionMask(int layer) const;
    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }

private:
    std::array<std::string, kCount> _names;
    std::array<std::uint32_t, kCount> _collides;
};

} // namespace pr
