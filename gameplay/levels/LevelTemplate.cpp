/*
 * Answers lookups and geometry questions about level data, with linear searches for slots and pins
 * and world positions derived from the grid's pivot and cell size.
 */
#include "gameplay/levels/LevelTemplate.h"

#include <algorithm>

bool GridTemplate::Contains(GridCoordinate cell) const {
    return cell.Column >= 0 && cell.Column < Columns && cell.Row >= 0 && cell.Row < Rows;
}

SlotTemplate GridTemplate::SlotAt(GridCoordinate cell) const {
    const auto found =
        std::find_if(Slots.begin(), Slots.end(), [&](const SlotTemplate& s) { return s.Cell == cell; });
    if (found != Slots.end()) return *found;
    // A plain slot still carries the requested cell. The cell is not checked against the grid
    // here; Contains does that.
    SlotTemplate plain;
    plain.Cell = cell;
    return plain;
}

pr::Vector2 GridTemplate::CellCenter(GridCoordinate cell) const {
    // The half step leads from the cell's corner to its centre: pivot x 1, width 2 and column 3
    // give 1 + 2 * 3.5 = 8.
    return {GridPivot.x + CellSize.x * (static_cast<float>(cell.Column) + 0.5f),
            GridPivot.z + CellSize.y * (static_cast<float>(cell.Row) + 0.5f)};
}

pr::Bounds GridTemplate::Bounds() const {
    pr::Bounds box;
    // Extents are half sizes, so adding them to the corner pivot gives the centre.
    box.extents = {CellSize.x * static_cast<float>(Columns) / 2, 0,
                   CellSize.y * static_cast<float>(Rows) / 2};
    box.center = {GridPivot.x + box.extents.x, GridPivot.y, GridPivot.z + box.extents.z};
    return box;
}

std::vector<RopeAttachmentTemplate> RopeElementTemplate::DefaultAttachments() const {
    return {{Begin, 0, RopeAttachmentType::Dynamic}, {End, -1, RopeAttachmentType::Dynamic}};
}

const PinTemplate* LevelTemplate::FindPin(std::string_view id) const {
    const auto found =
        std::find_if(Pins.begin(), Pins.end(), [&](const PinTemplate& pin) { return pin.Id == id; });
    // Points into `Pins`, so it is valid only until that vector reallocates.
    return found == Pins.end() ? nullptr : &*found;
}
