#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/DataError.h"

#include <string_view>

namespace pr {
class Resources;
}

/// Reads and checks the colour schemes file: at least one rope colour scheme, colours as
/// "#RRGGBB" or "#RRGGBBAA", every mesh named, figure ids and names each used once, and "none"
/// only as the name of figure 0.
class ColorSchemesSettingsReader {
public:
    /// The file's path in the resources folder.
    static constexpr std::string_view FileName = "color_schemes.json";

    static DataResult<ColorSchemesSettings> Read(std::string_view text, std::string_view fileName);
    /// Loads `relativePath` from the resources folder; a refused file is logged line by line.
    static DataResult<ColorSchemesSettings> Load(const pr::Resources& resources,
                                                 std::string_view relativePath = FileName);
};
