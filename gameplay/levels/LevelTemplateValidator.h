#pragma once

#include "gameplay/levels/DataError.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplate.h"

#include <string_view>
#include <vector>

/// Checks how the fields of a level fit together: figures that exist, pins in existing and free
/// slots, rope elements between distinct movable pins chained into one open rope, attachments and
/// stored particle state that fit their element, and a tutorial and solution that name real pins
/// and slots, and every place within the board's reach. Single values are range-checked when
/// read; this checks what links them.
class LevelTemplateValidator {
public:
    /// No coordinate of a level (grid corners, particles, camera box, background) lies farther than
    /// this from the world origin along any axis, and no stored particle moves faster along one per
    /// second: a board is a few units across, and the rope solver works in floats.
    static constexpr float BoardReach = 1000.0f;

    /// Every problem found, each with its JSON path; empty when the level can be built.
    static std::vector<DataError> Validate(const LevelTemplate& level, std::string_view levelName,
                                           const FigureCatalog& figures);
};
