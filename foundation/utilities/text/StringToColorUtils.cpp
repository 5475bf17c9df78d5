/*
 * Turns colour channels into pairs of hex digits and back. Writing goes from a float through
 * Dec01ToHex to DecToHex, and the pairs are joined in the order red, green, blue, alpha. Reading
 * cuts the text at the same places and sends each pair through HexToDec01 to HexToDec, whose
 * exception for a bad digit reaches the caller unchanged.
 */
#include "foundation/utilities/text/StringToColorUtils.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Utils {

namespace {
constexpr float ChannelMax = 255.0f;
constexpr size_t MaxHexDigits = 8;
constexpr size_t RgbLength = 6;
constexpr size_t RgbaLength = 8;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::string StringToColorUtils::DecToHex(std::int32_t value) {
    // The unsigned cast prints a negative value as its two's complement: -1 gives "FFFFFFFF",
    // which HexToDec reads back as -1.
    return fmt::format("{:02X}", static_cast<std::uint32_t>(value));
}

std::int32_t StringToColorUtils::HexToDec(std::string_view hex) {
    if (hex.empty() || hex.size() > MaxHexDigits)
        throw std::invalid_argument("not a hex number: '" + std::string(hex) + "'");
    std::uint32_t value = 0;
    for (char c : hex) {
        const int digit = HexDigit(c);
        if (digit < 0) throw std::invalid_argument("not a hex number: '" + std::string(hex) + "'");
        // Each digit moves the earlier ones up four bits: "1F" goes from 1 to 16 | 15 = 31. Eight
        // digits fill the 32 bits exactly, so the length check keeps any digit from being shifted
        // out.
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

std::string StringToColorUtils::Dec01ToHex(float value) {
    return DecToHex(static_cast<std::int32_t>(std::nearbyint(value * ChannelMax)));
}

float StringToColorUtils::HexToDec01(std::string_view hex) {
    return static_cast<float>(HexToDec(hex)) / ChannelMax;
}

std::string StringToColorUtils::GetStringFromColor(float r, float g, float b) {
    return Dec01ToHex(r) + Dec01ToHex(g) + Dec01ToHex(b);
}

std::string StringToColorUtils::GetStringFromColor(float r, float g, float b, float a) {
    return GetStringFromColor(r, g, b) + Dec01ToHex(a);
}

pr::Color StringToColorUtils::GetColorFromString(std::string_view color) {
    if (color.size() < RgbLength)
        throw std::out_of_range("a colour text needs 6 characters: '" + std::string(color) + "'");
    // Alpha needs its whole pair: with seven characters it stays 1 and the seventh is not read.
    // Characters after the eighth are not read either.
    const float alpha = color.size() >= RgbaLength ? HexToDec01(color.substr(6, 2)) : 1.0f;
    return pr::Color(HexToDec01(color.substr(0, 2)), HexToDec01(color.substr(2, 2)),
                     HexToDec01(color.substr(4, 2)), alpha);
}

} // namespace Utils
