#pragma once

#include "economy/app/EconomicsConfig.h"
#include "gameplay/levels/DataError.h"

#include <string>
#include <string_view>

/// Reads config/economics.json. A section or field left out keeps its default; a value of the wrong
/// type or outside its range, or a field nobody reads, refuses the whole file with the file, the
/// field's path and the value.
class EconomicsConfigReader {
public:
    /// The asset's path under the config folder.
    static constexpr std::string_view AssetPath = "economics.json";

    static DataResult<EconomicsConfig> Read(std::string_view text,
                                            std::string fileName = std::string(AssetPath));
};
