#pragma once

#include "gameplay/levels/DataError.h"
#include "gameplay/loader/LevelSets.h"

#include <memory>
#include <string_view>

namespace pr {
class AssetStore;
class Resources;
} // namespace pr

/// Reads the level-set file, taken whole or not at all: every set lists at least one main level,
/// each level names a file of the levels folder, and every set named elsewhere in the file exists.
class LevelSetsFile {
public:
    /// The file's path in the resources folder.
    static constexpr std::string_view FileName = "level_sets.json";

    /// `resources` tells which level files exist; the sets' template references are made on `store`.
    static DataResult<LevelSets> Parse(std::string_view text, std::string_view fileName,
                                       const pr::Resources& resources,
                                       const std::shared_ptr<pr::AssetStore>& store);
    /// Loads `relativePath` from the resources folder; a refused file is logged line by line.
    static DataResult<LevelSets> Load(const pr::Resources& resources,
                                      const std::shared_ptr<pr::AssetStore>& store,
                                      std::string_view relativePath = FileName);
};
