/*
 * Copies a part's pins, slots and ropes onto a larger board, changing cells and names on the way.
 * Pins go first because they fill the table from old to new names that the ropes and their
 * attachments are then rewritten with. The part's rope layers are appended last, in the same order
 * as its ropes.
 */
#include "tools/level_tool/BoardComposer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

int StaticPinCount(const LevelTemplate& level) {
    return static_cast<int>(std::count_if(level.Pins.begin(), level.Pins.end(),
                                          [](const PinTemplate& p) { return p.Kind == PinKind::Static; }));
}

} // namespace

void BoardComposer::Place(LevelTemplate& board, std::vector<int>& ropeLayers, const LevelTemplate& part,
                          const std::vector<int>& partLayers, GridCoordinate offset, bool mirrorRows) {
    // Mirrors within the part before moving it: in a part of 3 rows placed at row 2, row 0 becomes
    // row 2 and then row 4.
    auto moved = [&](GridCoordinate cell) {
        int row = mirrorRows ? part.Grid.Rows - 1 - cell.Row : cell.Row;
        return GridCoordinate{cell.Column + offset.Column, row + offset.Row};
    };
    // Both counts are taken before anything is added, since they number the new pins after those
    // already there.
    const int ropeOffset = static_cast<int>(board.Ropes.size());
    int statics = StaticPinCount(board);
    std::map<std::string, std::string> names;
    for (const PinTemplate& pin : part.Pins) {
        PinTemplate placed = pin;
        if (pin.Kind == PinKind::Static)
            placed.Id = fmt::format("s{}", ++statics);
        else
            placed.Id = static_cast<char>(pin.Id.front() + ropeOffset) + pin.Id.substr(1);
        placed.Slot = moved(pin.Slot);
        names[pin.Id] = placed.Id;
        board.Pins.push_back(placed);
    }
    for (const SlotTemplate& slot : part.Grid.Slots) {
        SlotTemplate placed = slot;
        placed.Cell = moved(slot.Cell);
        board.Grid.Slots.push_back(placed);
    }
    // Sorting the whole list makes it independent of the order in which parts were placed.
    std::sort(board.Grid.Slots.begin(), board.Grid.Slots.end(),
              [](const SlotTemplate& a, const SlotTemplate& b) {
                  return std::pair(a.Cell.Row, a.Cell.Column) < std::pair(b.Cell.Row, b.Cell.Column);
              });
    for (const RopeTemplate& rope : part.Ropes) {
        RopeTemplate placed = rope;
        for (RopeElementTemplate& element : placed.Elements) {
            element.Begin = names.at(element.Begin);
            element.End = names.at(element.End);
            // The stored particles belong to the part's old position and would not fit the moved
            // pins.
            element.RopeSaveData.reset();
            for (RopeAttachmentTemplate& attachment : element.Attachments)
                attachment.Pin = names.at(attachment.Pin);
        }
        board.Ropes.push_back(placed);
    }
    // With layers 0, 1, 1 on the board the base is 2, so part layers 0 and 1 become 2 and 3. An
    // empty list has no maximum and starts at 0.
    const int base = ropeLayers.empty() ? 0 : *std::max_element(ropeLayers.begin(), ropeLayers.end()) + 1;
    for (int layer : partLayers)
        ropeLayers.push_back(base + layer);
}
