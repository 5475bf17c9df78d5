/*
 * Builds the small levels that the tests of the level tool run on, and finds pins in them for
 * later edits. The steps depend on one another: pins go in first, because a rope element's length
 * is measured between the cells of its two pins, and the ropes are laid over each other once all
 * of them are in the level.
 */
#include "tests/tools/level_tool/BoardFixtures.h"

#include "tools/level_tool/RopeLaying.h"

#include <algorithm>

namespace level_tool_tests {

LevelTemplate Board(int columns, int rows, const std::vector<PinAt>& pins,
                    const std::vector<RopeThrough>& ropes, const std::vector<PinAt>& statics) {
    LevelTemplate level;
    level.Grid.Columns = columns;
    level.Grid.Rows = rows;
    level.Grid.CellSize = {0.5f, 0.5f};
    for (const PinAt& at : pins) {
        PinTemplate pin;
        pin.Id = at.Id;
        pin.Slot = {at.Column, at.Row};
        level.Pins.push_back(pin);
    }
    for (const PinAt& at : statics) {
        PinTemplate pin;
        pin.Id = at.Id;
        pin.Kind = PinKind::Static;
        pin.Slot = {at.Column, at.Row};
        level.Pins.push_back(pin);
    }
    for (const RopeThrough& through : ropes) {
        RopeTemplate rope;
        // A chain of n pins gives n - 1 elements. Pins at columns 0 and 2 of one row are 2 * 0.5 =
        // 1 unit apart, so a `LengthShare` of 2 gives a length of 2. Each id in the chain must
        // belong to a pin or static added above.
        for (size_t i = 1; i < through.Chain.size(); ++i) {
            RopeElementTemplate element;
            element.Begin = through.Chain[i - 1];
            element.End = through.Chain[i];
            float distance = pr::Vector2::Distance(level.Grid.CellCenter(level.FindPin(element.Begin)->Slot),
                                                   level.Grid.CellCenter(level.FindPin(element.End)->Slot));
            element.RopeMaxLength = distance * through.LengthShare;
            rope.Elements.push_back(element);
        }
        level.Ropes.push_back(rope);
    }
    std::vector<int> layers(level.Ropes.size());
    for (size_t rope = 0; rope < layers.size(); ++rope)
        layers[rope] = static_cast<int>(rope);
    RopeLaying::Lay(level, layers);
    return level;
}

PinTemplate& PinOf(LevelTemplate& level, const std::string& id) {
    // The id must be on the board, since the search result is dereferenced directly. The reference
    // holds until `Pins` grows or shrinks.
    return *std::find_if(level.Pins.begin(), level.Pins.end(),
                         [&](const PinTemplate& pin) { return pin.Id == id; });
}

} // namespace level_tool_tests
