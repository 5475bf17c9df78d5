/*
 * Turns an engine colour into the hex form that log markup takes; alpha is left out.
 */
#include "sdk/core/logging/LogColor.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace quendel::LogColor {

namespace {
// Out-of-range channels are clamped first, so two digits always suffice: 0.5 gives 127.5, rounded
// to 128, "80".
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
} // namespace

std::string EngineColorToHex(const pr::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b));
}

} // namespace quendel::LogColor
