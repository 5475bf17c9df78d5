/*
 * Turns a board into a text that stays the same under the grid's symmetries and under the order in
 * which ropes, pins and slots are listed. For each of eight symmetries a describer maps the cells,
 * writes ropes, static pins and special slots as items, and sorts each list. The smallest of the
 * eight texts is the class, and a hash of it gives the short name.
 */
#include "tools/level_tool/BoardClass.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

/// One of the eight symmetries of the grid's rectangle, as a map of cells.
struct Symmetry {
    bool Turn = false;
    bool MirrorColumns = false;
    bool MirrorRows = false;

    // Mirrors first, in the grid's own size, and swaps the axes last. On 3 columns by 2 rows, cell
    // (2, 0) with rows mirrored and a turn becomes (2, 1) and then (1, 2), which lies in the
    // turned grid of 2 columns by 3 rows.
    GridCoordinate Apply(GridCoordinate cell, int columns, int rows) const {
        int c = MirrorColumns ? columns - 1 - cell.Column : cell.Column;
        int r = MirrorRows ? rows - 1 - cell.Row : cell.Row;
        return Turn ? GridCoordinate{r, c} : GridCoordinate{c, r};
    }
};

std::string Flags(bool locked, bool marked, bool blocked) {
    return fmt::format("{}{}{}", locked ? 'L' : '-', marked ? 'M' : '-', blocked ? 'B' : '-');
}

// Keeps a reference to the level, so it must not outlive it.
class Describer {
public:
    Describer(const LevelTemplate& level, Symmetry symmetry) : _level(level), _symmetry(symmetry) {}

    std::string Describe() const {
        bool turned = _symmetry.Turn;
        std::string text = fmt::format("{}x{};", turned ? _level.Grid.Rows : _level.Grid.Columns,
                                       turned ? _level.Grid.Columns : _level.Grid.Rows);
        std::vector<std::string> ropes, statics, slots;
        for (const RopeTemplate& rope : _level.Ropes) {
            std::string forward, backward;
            std::vector<std::string> chain = Chain(rope);
            for (const std::string& pin : chain)
                forward += Pin(*_level.FindPin(pin));
            for (auto pin = chain.rbegin(); pin != chain.rend(); ++pin)
                backward += Pin(*_level.FindPin(*pin));
            // A rope may be listed from either end; taking the smaller of the two readings makes
            // both listings give one text.
            ropes.push_back("(" + std::min(forward, backward) + ")");
        }
        for (const PinTemplate& pin : _level.Pins)
            if (pin.Kind == PinKind::Static) statics.push_back(Cell(pin.Slot));
        for (const SlotTemplate& slot : _level.Grid.Slots)
            slots.push_back(Cell(slot.Cell) + slot.Figure +
                            Flags(slot.IsLocked, slot.SwapStateOnPlayerFinishMove, slot.IsBlocked));
        for (auto* list : {&ropes, &statics, &slots}) {
            // Sorting removes the order of listing, and the semicolon after each list keeps items
            // of one kind from running into the next.
            std::sort(list->begin(), list->end());
            for (const std::string& item : *list)
                text += item;
            text += ';';
        }
        return text;
    }

private:
    std::string Cell(GridCoordinate cell) const {
        GridCoordinate at = _symmetry.Apply(Flipped(cell), _level.Grid.Columns, _level.Grid.Rows);
        return fmt::format("{},{}", at.Column, at.Row);
    }

    /// A flipped grid shows its columns mirrored.
    GridCoordinate Flipped(GridCoordinate cell) const {
        if (!_level.Grid.IsFlipped) return cell;
        return {_level.Grid.Columns - 1 - cell.Column, cell.Row};
    }

    std::string Pin(const PinTemplate& pin) const {
        // A pin that cannot be moved plays like a locked one, so both are written the same.
        bool locked = pin.IsLocked || !pin.Movement.IsMovable;
        return "[" + Cell(pin.Slot) + pin.Figure +
               Flags(locked, pin.SwapStateOnPlayerFinishMove, pin.IsBlocked) + "]";
    }

    /// The rope's pins from one end of its chain to the other.
    static std::vector<std::string> Chain(const RopeTemplate& rope) {
        std::map<std::string, std::vector<std::string>> next;
        for (const RopeElementTemplate& element : rope.Elements) {
            next[element.Begin].push_back(element.End);
            next[element.End].push_back(element.Begin);
        }
        std::string at;
        for (const auto& [pin, neighbours] : next)
            if (neighbours.size() == 1) {
                at = pin;
                break;
            }
        std::vector<std::string> chain;
        std::string previous;
        // The length limit ends the walk even if the links lead round in a circle.
        while (!at.empty() && chain.size() <= next.size()) {
            chain.push_back(at);
            std::string ahead;
            for (const std::string& neighbour : next[at])
                if (neighbour != previous) ahead = neighbour;
            previous = at;
            at = ahead;
        }
        return chain;
    }

    const LevelTemplate& _level;
    Symmetry _symmetry;
};

} // namespace

std::string BoardClass::Of(const LevelTemplate& level) {
    std::string least;
    // The three bits choose turn, column mirror and row mirror, which covers all eight
    // combinations; 6, for example, mirrors both ways and so is a half turn. The first text is
    // taken unconditionally because the empty start would compare as smaller than it.
    for (int bits = 0; bits < 8; ++bits) {
        Symmetry symmetry{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        std::string text = Describer(level, symmetry).Describe();
        if (bits == 0 || text < least) least = std::move(text);
    }
    return least;
}

std::string BoardClass::ShortName(const std::string& boardClass) {
    std::uint32_t hash = 2166136261u;
    // The cast keeps characters above 127 from being sign-extended, and the unsigned product wraps
    // by definition. Different classes can share a name, so equality has to be tested on the full
    // text.
    for (char c : boardClass)
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return fmt::format("{:08x}", hash);
}
