#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <cstdint>

namespace pr {

/// One corner of a 2D triangle: screen pixels with the origin at the lower-left, a colour, and a
/// texture coordinate (0, 0 is the top-left of an image).
struct Vertex2D {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

/// A texture known to a renderer; the default value means "no texture" (plain colour).
struct TextureId {
    int value = -1;
    constexpr bool IsValid() const { return value >= 0; }
    constexpr bool operator==(const TextureId&) const = default;
};

/// Bit masks of layer indices 0 to 31, as cameras cull by them. The names of the layers are the
/// scene's `Layers` table (`Layers::GetMask({"Pins", "Ropes"})`).
namespace LayerMask {
inline constexpr uint32_t kEverything = 0xffffffffu;
constexpr uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
} // namespace LayerMask

} // namespace pr
