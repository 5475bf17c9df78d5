#pragma once

#include "platform/math/Color.h"

#include <string>

namespace quendel {

/// Colours for the `colorHex` argument of the SDK log.
namespace LogColor {
inline constexpr const char* Red = "#FF0000";
inline constexpr const char* Black = "#000000";
inline constexpr const char* Blue = "#0000FF";
inline constexpr const char* Green = "#00FF00";
inline constexpr const char* Cyan = "#00FFFF";
inline constexpr const char* Gray = "#808080";
inline constexpr const char* Magenta = "#FF00FF";
inline constexpr const char* White = "#FFFFFF";
inline constexpr const char* Yellow = "#FFEB04";
/// "#" and the colour's six-digit RGB form.
std::string EngineColorToHex(const pr::Color& color);
} // namespace LogColor

} // namespace quendel
