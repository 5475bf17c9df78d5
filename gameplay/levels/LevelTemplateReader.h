#pragma once

#include "gameplay/levels/DataError.h"
#include "gameplay/levels/LevelTemplate.h"

#include <string_view>

/// Turns the JSON text of a level file into its template: every field typed and range-checked,
/// unknown members refused, unauthored fields given their defaults. How the fields fit together
/// (pins, slots, ropes, moves) is the validator's part.
class LevelTemplateReader {
public:
    /// `levelName` (the file's path in the resources folder) names the level in every error.
    static DataResult<LevelTemplate> Read(std::string_view text, std::string_view levelName);
};
