/*
 * Turns a level and its stored solution into counts, the counts into one weighted number, and that
 * number into a badge and a time limit. Measure runs first and Rate works on its result alone,
 * while Badge and the timing methods need just the rating and the number of moves. No state is
 * kept between calls, so the solution must already be in the level when it is measured: without
 * one, its moves and drag count as zero.
 */
#include "tools/level_tool/LevelRating.h"

#include "tools/level_tool/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The time per move starts at the longest for rating 0, loses a second for every 12 points and
// stays at the shortest from rating 72 on.
constexpr float kShortestSecondsPerMove = 6;
constexpr float kLongestSecondsPerMove = 12;
constexpr float kSpareSeconds = 10;

int ElementCount(const LevelTemplate& level) {
    int count = 0;
    for (const RopeTemplate& rope : level.Ropes)
        count += static_cast<int>(rope.Elements.size());
    return count;
}

int CrossingCount(const LevelTemplate& level) {
    // Both ends of every element must name a pin of the level, since the result of the lookup is
    // dereferenced unchecked.
    auto center = [&](const std::string& pin) { return level.Grid.CellCenter(level.FindPin(pin)->Slot); };
    int crossings = 0;
    for (size_t a = 0; a < level.Ropes.size(); ++a)
        for (size_t b = a + 1; b < level.Ropes.size(); ++b)
            for (const RopeElementTemplate& first : level.Ropes[a].Elements)
                for (const RopeElementTemplate& second : level.Ropes[b].Elements)
                    if (PlaneGeometry::Cross(center(first.Begin), center(first.End), center(second.Begin),
                                             center(second.End)))
                        ++crossings;
    return crossings;
}

double MeanDragCells(const LevelTemplate& level) {
    if (level.Solution.empty()) return 0;
    std::map<std::string, GridCoordinate, std::less<>> cells;
    for (const PinTemplate& pin : level.Pins)
        cells[pin.Id] = pin.Slot;
    double total = 0;
    for (const LevelMove& move : level.Solution) {
        // The map follows the pins as the solution moves them, so a pin moved twice is measured
        // from where its first move left it. Going from (0, 0) to (3, 4) and then to (3, 0) gives
        // drags of 5 and 4 cells, a mean of 4.5.
        GridCoordinate from = cells[move.Pin];
        total += std::hypot(move.Slot.Column - from.Column, move.Slot.Row - from.Row);
        cells[move.Pin] = move.Slot;
    }
    return total / static_cast<double>(level.Solution.size());
}

} // namespace

std::vector<std::string> LevelRating::Mechanics(const LevelTemplate& level) {
    // No name below depends on the branching, so 0 will do here.
    LevelMeasures m = Measure(level, 0);
    bool markedPins = std::any_of(level.Pins.begin(), level.Pins.end(),
                                  [](const PinTemplate& p) { return p.SwapStateOnPlayerFinishMove; });
    bool markedSlots = std::any_of(level.Grid.Slots.begin(), level.Grid.Slots.end(),
                                   [](const SlotTemplate& s) { return s.SwapStateOnPlayerFinishMove; });
    std::vector<std::string> names;
    auto add = [&](bool used, const char* name) {
        if (used) names.emplace_back(name);
    };
    // More elements than ropes means that some rope has at least two, as with 4 elements on 3
    // ropes.
    add(m.Elements > m.Ropes, "chains");
    add(m.LockedSlots > 0, "locked slots");
    add(m.StaticPins > 0, "static pins");
    add(markedSlots, "marked slots");
    add(markedPins, "marked pins");
    add(m.LockedPins > 0, "locked pins");
    add(m.FigurePins > 0, "figures");
    return names;
}

LevelMeasures LevelRating::Measure(const LevelTemplate& level, double branching) {
    LevelMeasures m;
    m.Moves = static_cast<int>(level.Solution.size());
    m.Branching = branching;
    m.Ropes = static_cast<int>(level.Ropes.size());
    m.Elements = ElementCount(level);
    m.Crossings = CrossingCount(level);
    for (const PinTemplate& pin : level.Pins) {
        if (pin.Kind == PinKind::Static) {
            ++m.StaticPins;
            // A static pin is counted as static and nothing else; its figure, lock or mark adds
            // nothing to the measures.
            continue;
        }
        m.FigurePins += pin.Figure != kNoFigure ? 1 : 0;
        // A pin that is both locked and unmovable still counts once.
        m.LockedPins += pin.IsLocked || !pin.Movement.IsMovable ? 1 : 0;
        m.MarkedObjects += pin.SwapStateOnPlayerFinishMove ? 1 : 0;
    }
    for (const SlotTemplate& slot : level.Grid.Slots) {
        m.LockedSlots += slot.IsLocked ? 1 : 0;
        m.MarkedObjects += slot.SwapStateOnPlayerFinishMove ? 1 : 0;
    }
    m.DragCells = MeanDragCells(level);
    return m;
}

double LevelRating::Rate(const LevelMeasures& m) {
    // Each needed move counts most; the open moves at each step (how easily a player goes wrong),
    // the board's size and tangle, its special objects and the finger's way add to it.
    return 8.0 * m.Moves + 4.0 * std::log2(1.0 + m.Branching) + 1.5 * m.Ropes + 1.0 * (m.Elements - m.Ropes) +
           0.5 * m.Crossings + 2.0 * m.FigurePins + 1.5 * m.StaticPins + 1.0 * m.LockedPins +
           0.5 * m.LockedSlots + 1.5 * m.MarkedObjects + 1.0 * m.DragCells;
}

LevelDifficultyType LevelRating::Badge(double rating) {
    // The higher bound is tested first and both are inclusive, so 85 is already very hard and 84.9
    // is hard.
    if (rating >= VeryHardFrom) return LevelDifficultyType::VeryHard;
    if (rating >= HardFrom) return LevelDifficultyType::Hard;
    return LevelDifficultyType::Regular;
}

float LevelRating::SecondsPerMove(double rating) {
    auto seconds = static_cast<float>(kLongestSecondsPerMove - rating / 12.0);
    return std::clamp(seconds, kShortestSecondsPerMove, kLongestSecondsPerMove);
}

float LevelRating::Timer(double rating, int moves) {
    float seconds = static_cast<float>(moves) * SecondsPerMove(rating) + kSpareSeconds;
    // Rounds up to a multiple of 5 seconds: rating 30 with 4 moves gives 9.5 s a move, 38 + 10 =
    // 48, and so 50.
    return std::ceil(seconds / 5) * 5;
}

float LevelRating::TimeOf(const LevelTemplate& level, double rating) {
    return level.Tutorial ? TutorialSeconds : Timer(rating, static_cast<int>(level.Solution.size()));
}

std::string_view LevelRating::BadgeName(LevelDifficultyType badge) {
    return kLevelDifficultyTypeNames[static_cast<size_t>(badge)];
}
