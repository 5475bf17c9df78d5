#pragma once

#include "platform/render/Image.h"

#include <string_view>

namespace pr {
class IRenderer;
}

/// The white sprites of the game screen, drawn from simple shapes so no image files are needed;
/// the interface tints them.
namespace GameScreenSprites {
inline constexpr std::string_view Scissors = "hud_scissors";
inline constexpr std::string_view Fan = "hud_fan";
inline constexpr std::string_view Snowflake = "hud_snowflake";
inline constexpr std::string_view Lock = "hud_lock";
inline constexpr std::string_view Finger = "hud_finger";
inline constexpr std::string_view Arrow = "hud_arrow";
inline constexpr std::string_view Ring = "hud_ring";

/// The sprite `name` at `size` pixels square; an empty image for an unknown name.
pr::Image Make(std::string_view name, int size);
/// Makes every sprite above known to `renderer`, each drawn when first looked up.
void RegisterAll(pr::IRenderer& renderer);
} // namespace GameScreenSprites
