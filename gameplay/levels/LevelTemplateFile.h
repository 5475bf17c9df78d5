#pragma once

#include "gameplay/levels/DataError.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplate.h"

#include <string_view>

namespace pr {
class Resources;
}

/// A level file taken whole or not at all: read and validated, the answer is either a complete
/// template or every error found, each naming the level, the field and the value.
class LevelTemplateFile {
public:
    /// The folder of the level files in the resources folder.
    static constexpr std::string_view Folder = "levels";

    static DataResult<LevelTemplate> Parse(std::string_view text, std::string_view levelName,
                                           const FigureCatalog& figures);
    /// Loads `relativePath` from the resources folder; a refused level is logged line by line.
    static DataResult<LevelTemplate> Load(const pr::Resources& resources, std::string_view relativePath,
                                          const FigureCatalog& figures);
};
