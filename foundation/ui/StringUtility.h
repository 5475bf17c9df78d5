#pragma once

#include <string_view>

/// How two texts are compared.
enum class StringComparison {
    /// Byte for byte: the comparison of every id, name and key of the game.
    Ordinal,
    /// Byte for byte with the ASCII letters folded to one case.
    OrdinalIgnoreCase,
};

/// The game's comparison of ids, names and keys.
class StringUtility final {
public:
    static bool Equals(std::string_view a, std::string_view b, StringComparison comparison);
};
