/*
 * Converts colours to and from hex text, reporting malformed text as nullopt rather than by an
 * exception.
 */
#include "platform/math/Color.h"

#include <cstdio>

namespace pr {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Negative marks a non-digit, which FromHex rejects.
    return -1;
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" fills 255, 128, 0 and
    // leaves 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex(bool withAlpha) const {
    // Eight digits plus the terminating null.
    char buffer[9];
    if (withAlpha)
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", RByte(), GByte(), BByte(), AByte());
    else
        std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", RByte(), GByte(), BByte());
    return buffer;
}

} // namespace pr
