#pragma once

#include <string>
#include <string_view>

/// UTF-8 walking for the text functions.
class Utf8 final {
public:
    static constexpr char32_t Replacement = 0xFFFD;
    /// The code point that starts at `i`, moving `i` past it; a byte that starts no valid
    /// sequence (overlong, a surrogate, past U+10FFFF, cut short) reads as one U+FFFD.
    static char32_t Next(std::string_view text, size_t& i);
    /// The largest length up to `length` that does not end inside a character, for cutting a text
    /// to a byte budget; at most three bytes are given back (a longer run is not one character).
    static size_t BoundaryAtOrBefore(std::string_view text, size_t length);
};
