/*
 * Makes levels by trial: it draws a random board for a difficulty step, looks for a rope layering
 * the solver can solve within the step's limits, and stores the solution, rating-based time and
 * camera in the first one that passes. Single boards are laid and decorated from scratch, while
 * composed boards are put together from boards that other steps' generators have already solved.
 * Both kinds then go through the same judging. All randomness flows from the seed and the attempt
 * number, so the sequence of random draws is part of the result: adding or moving one changes the
 * levels that a seed gives.
 */
#include "tools/level_tool/LevelGenerator.h"

#include "tools/level_tool/BoardComposer.h"
#include "tools/level_tool/BoardModel.h"
#include "tools/level_tool/LevelRating.h"
#include "tools/level_tool/RopeLaying.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Cells of the generated boards and the reach of one rope element between its pins.
constexpr float kCellSize = 0.5f;
// On half-unit cells a direct neighbour (0.5) is too near, a diagonal neighbour (0.71) is the
// shortest element, two cells both ways (1.414) is the longest, and three cells in a line (1.5) is
// too far.
constexpr float kShortestElement = 0.7f;
constexpr float kLongestElement = 1.42f;
constexpr float kParticleSpacing = 0.05f;
// Chains that fold back sharply pile their elements onto each other.
constexpr float kMostFoldingCosine = 0.5f;
// Boards laid before one candidate is given up. They share one random stream, so each laying
// continues with new numbers.
constexpr int kLayingsPerCandidate = 300;
// All orders of up to four ropes; a sample of the orders of more.
constexpr int kLayeringsPerCandidate = 24;
// Gives the layering draws a stream of their own, apart from the one that laid the board with the
// same seed and attempt.
constexpr std::uint64_t kLayeringSalt = 0x5DEECE66Dull;
// Candidates tried for each part of a composed board.
constexpr int kAttemptsPerPart = 60;
constexpr float kCameraMargin = 0.5f;
// The screen's height over the height of the band between the in-level bars (960 over 680 pixels).
constexpr float kScreenOverBoardBand = 1.41f;
constexpr std::string_view kBackground = "background_meadow";

using Step = LevelGenerator::Step;

// One line a step, easiest first: each mechanic first alone on a board of plain ropes, then
// mixed on larger boards.
// clang-format off
constexpr std::array kSteps{
    Step{.Name = "first move", .Columns = 3, .Rows = 3, .Tutorial = true},
    Step{.Name = "first move, wider board", .Columns = 4, .Rows = 3, .Tutorial = true},
    Step{.Name = "two ropes", .Columns = 4, .Rows = 4, .MinRopes = 2, .MaxRopes = 3, .MaxMoves = 2},
    Step{.Name = "three ropes", .Columns = 5, .Rows = 5, .MinRopes = 3, .MaxRopes = 3, .MinMoves = 2, .MaxMoves = 4},
    Step{.Name = "four ropes", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .MinMoves = 3, .MaxMoves = 6},
    Step{.Name = "chains", .Columns = 5, .Rows = 6, .MinRopes = 3, .MaxRopes = 4, .MaxElements = 3, .MinMoves = 3,
         .MaxMoves = 6},
    Step{.Name = "locked slots", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .LockedSlots = 3,
         .MinMoves = 3, .MaxMoves = 6},
    Step{.Name = "static pins", .Columns = 5, .Rows = 6, .MinRopes = 3, .MaxRopes = 4, .StaticPins = 1,
         .MinMoves = 3, .MaxMoves = 6},
    Step{.Name = "marked slots", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .MarkedSlots = 2,
         .MinMoves = 3, .MaxMoves = 6},
    Step{.Name = "marked pins", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .MarkedPins = 2,
         .MinMoves = 3, .MaxMoves = 6},
    Step{.Name = "locked pins", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .LockedPins = 1,
         .MinMoves = 3, .MaxMoves = 6},
    Step{.Name = "figures", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .FigurePins = 2,
         .MinMoves = 3, .MaxMoves = 6},
    // Two boards in one, one above the other: the moves of both, and on boards with marked
    // objects one parity for both.
    Step{.Name = "mirrored pair", .Columns = 5, .Rows = 13, .Mirrored = true, .Parts = {4, 4, -1}, .MinMoves = 5,
         .MaxMoves = 12, .SolverStates = 300000},
    Step{.Name = "ropes over chains", .Columns = 5, .Rows = 13, .Parts = {4, 5, -1}, .MinMoves = 6, .MaxMoves = 12,
         .SolverStates = 300000},
    Step{.Name = "mirrored static pins", .Columns = 5, .Rows = 13, .Mirrored = true, .Parts = {7, 7, -1},
         .MinMoves = 6, .MaxMoves = 12, .SolverStates = 300000},
    Step{.Name = "marked slots and figures", .Columns = 5, .Rows = 13, .Parts = {8, 11, -1}, .MinMoves = 6,
         .MaxMoves = 12, .SolverStates = 300000},
    Step{.Name = "locked pins and chains", .Columns = 5, .Rows = 13, .Parts = {10, 5, -1}, .MinMoves = 8,
         .MaxMoves = 12, .SolverStates = 300000},
    Step{.Name = "marked pins and locked slots", .Columns = 5, .Rows = 13, .Parts = {9, 6, -1}, .MinMoves = 8,
         .MaxMoves = 12, .SolverStates = 300000},
};
// clang-format on

/// SplitMix64: the same numbers from the same seed on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// A whole number in [low, high].
    int Between(int low, int high) {
        // Needs low <= high: a range from 0 to -1 would divide by zero. That is why lists are
        // checked for being empty before a pick.
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Coin() { return (Next() & 1) != 0; }
    template <typename T> T Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }

private:
    std::uint64_t _state;
};

std::uint64_t Mix(std::uint64_t seed, int attempt) {
    // Gives each attempt its own start, so an attempt can be repeated without running those before
    // it.
    return Random(seed ^ (static_cast<std::uint64_t>(attempt) * 0xD1B54A32D192ED03ull)).Next();
}

/// The cells of a board being laid out and which of them are taken.
class Layout {
public:
    // Keeps a reference to the grid, which must outlive the layout. All cells start free.
    explicit Layout(const GridTemplate& grid)
        : _grid(grid), _taken(static_cast<size_t>(grid.Columns * grid.Rows)) {}

    int Count() const { return static_cast<int>(_taken.size()); }
    // Cells are numbered row by row: with 5 columns, cell 7 is column 2 of row 1. Decorate does
    // the reverse with 5 * 1 + 2.
    GridCoordinate Cell(int index) const { return {index % _grid.Columns, index / _grid.Columns}; }
    pr::Vector2 Center(int index) const { return _grid.CellCenter(Cell(index)); }
    bool IsTaken(int index) const { return _taken[index]; }
    void Take(int index) { _taken[index] = true; }
    std::vector<int> Free() const {
        std::vector<int> free;
        for (int i = 0; i < Count(); ++i)
            if (!_taken[i]) free.push_back(i);
        return free;
    }
    float Distance(int a, int b) const { return pr::Vector2::Distance(Center(a), Center(b)); }

private:
    const GridTemplate& _grid;
    std::vector<bool> _taken;
};

GridTemplate MakeGrid(const Step& step) {
    GridTemplate grid;
    grid.Columns = step.Columns;
    grid.Rows = step.Rows;
    grid.CellSize = {kCellSize, kCellSize};
    // Puts the middle of the board at the origin: 5 columns by 6 rows start at x = -1.25 and z =
    // -1.5.
    grid.GridPivot = {-kCellSize * static_cast<float>(step.Columns) / 2, 0,
                      -kCellSize * static_cast<float>(step.Rows) / 2};
    return grid;
}

/// The cells of one rope's pins, or none when the chain cannot be laid from its first cell.
std::optional<std::vector<int>> LayChain(const Layout& layout, int elements, Random& random) {
    // The free cells are read once. The chain's own cells are not marked as taken until AddRope,
    // so the loop has to exclude them itself.
    std::vector<int> free = layout.Free();
    if (free.empty()) return std::nullopt;
    std::vector<int> chain{random.Pick(free)};
    // A chain of n elements needs n + 1 pins, hence the <=.
    while (static_cast<int>(chain.size()) <= elements) {
        int last = chain.back();
        std::vector<int> next;
        for (int cell : free) {
            if (std::find(chain.begin(), chain.end(), cell) != chain.end()) continue;
            float distance = layout.Distance(last, cell);
            if (distance < kShortestElement || distance > kLongestElement) continue;
            if (chain.size() >= 2) {
                // Both vectors start at the last pin, one towards the pin before it and one
                // towards the new cell. Going straight on gives a cosine of -1 and a right angle
                // gives 0, both allowed; an angle under 60 degrees gives more than 0.5 and is
                // dropped.
                pr::Vector2 back = layout.Center(chain[chain.size() - 2]) - layout.Center(last);
                pr::Vector2 ahead = layout.Center(cell) - layout.Center(last);
                float cosine = pr::Vector2::Dot(back, ahead) / (back.Magnitude() * ahead.Magnitude());
                if (cosine > kMostFoldingCosine) continue;
            }
            next.push_back(cell);
        }
        // There is no stepping back: one dead end drops the chain, and with it the whole board
        // being laid.
        if (next.empty()) return std::nullopt;
        chain.push_back(random.Pick(next));
    }
    return chain;
}

std::string PinName(int rope, int index) {
    // The second pin of the first rope is "a2".
    return fmt::format("{}{}", static_cast<char>('a' + rope), index + 1);
}

void AddRope(LevelTemplate& level, Layout& layout, const std::vector<int>& chain) {
    // The rope's letter comes from the number of ropes already there, so the rope itself is added
    // only at the end. Neighbouring elements share a pin: three cells give two elements.
    int rope = static_cast<int>(level.Ropes.size());
    RopeTemplate laid;
    for (size_t i = 0; i < chain.size(); ++i) {
        layout.Take(chain[i]);
        PinTemplate pin;
        pin.Id = PinName(rope, static_cast<int>(i));
        pin.Slot = layout.Cell(chain[i]);
        level.Pins.push_back(pin);
        if (i == 0) continue;
        RopeElementTemplate element;
        element.Begin = PinName(rope, static_cast<int>(i) - 1);
        element.End = pin.Id;
        // Exactly the distance of its pins: the rope starts taut, and the game does not lengthen
        // it before its stored shape is put back (a lengthened rope may gain a particle the
        // stored shape does not have).
        float length = layout.Distance(chain[i - 1], chain[i]);
        element.RopeMaxLength = length;
        // Keeps the minimum from exceeding the maximum on a short element.
        element.RopeMinLength = std::min(element.RopeMinLength, length);
        // The particles include both ends: a length of 1.0 has 20 gaps and 21 particles, and a
        // diagonal of 0.707 rounds to 14 gaps and 15 particles.
        element.ParticleCount = static_cast<int>(std::lround(length / kParticleSpacing)) + 1;
        element.Attachments = element.DefaultAttachments();
        laid.Elements.push_back(element);
    }
    level.Ropes.push_back(laid);
}

void AddStaticPin(LevelTemplate& level, Layout& layout, int cell) {
    layout.Take(cell);
    PinTemplate pin;
    // Static pins are numbered by those already on the board, so the second one is "s2".
    int statics =
        static_cast<int>(std::count_if(level.Pins.begin(), level.Pins.end(),
                                       [](const PinTemplate& p) { return p.Kind == PinKind::Static; }));
    pin.Id = fmt::format("s{}", statics + 1);
    pin.Kind = PinKind::Static;
    pin.Slot = layout.Cell(cell);
    level.Pins.push_back(pin);
}

/// Lays the ropes and static pins; none when a chain found no room.
std::optional<LevelTemplate> LayBoard(const Step& step, Random& random) {
    LevelTemplate level;
    level.Grid = MakeGrid(step);
    Layout layout(level.Grid);
    // The number of ropes is drawn first, then each rope's element count and its cells. Static
    // pins come last and take from the room the ropes left.
    int ropes = random.Between(step.MinRopes, step.MaxRopes);
    for (int rope = 0; rope < ropes; ++rope) {
        std::optional<std::vector<int>> chain = LayChain(layout, random.Between(1, step.MaxElements), random);
        if (!chain) return std::nullopt;
        AddRope(level, layout, *chain);
    }
    for (int i = 0; i < step.StaticPins; ++i) {
        std::vector<int> free = layout.Free();
        if (free.empty()) return std::nullopt;
        AddStaticPin(level, layout, random.Pick(free));
    }
    return level;
}

bool StartsTangled(const LevelTemplate& level) {
    // Accepts a board only when its shapes are clear and every single rope touches something at
    // the start; one rope with any other contact is enough to refuse it.
    BoardModel board(level);
    BoardModel::State start = board.Start();
    if (!board.ShapesClear(start)) return false;
    for (int rope = 0; rope < board.RopeCount(); ++rope)
        if (board.RopeContact(start, rope) != BoardModel::Contact::Touching) return false;
    return true;
}

// A slot entry is made the first time a cell needs one, so plain cells have none. The returned
// reference holds only until the next call, which may grow the vector and move its entries.
SlotTemplate& SlotOf(GridTemplate& grid, GridCoordinate cell) {
    auto found = std::find_if(grid.Slots.begin(), grid.Slots.end(),
                              [&](const SlotTemplate& s) { return s.Cell == cell; });
    if (found != grid.Slots.end()) return *found;
    SlotTemplate slot;
    slot.Cell = cell;
    grid.Slots.push_back(slot);
    return grid.Slots.back();
}

/// The end pins of ropes (a middle pin toggled by both its elements keeps its state).
std::vector<int> EndPins(const LevelTemplate& level) {
    std::vector<int> ends;
    for (int pin = 0; pin < static_cast<int>(level.Pins.size()); ++pin) {
        if (level.Pins[pin].Kind == PinKind::Static) continue;
        int elements = 0;
        for (const RopeTemplate& rope : level.Ropes)
            for (const RopeElementTemplate& element : rope.Elements)
                elements += (element.Begin == level.Pins[pin].Id) + (element.End == level.Pins[pin].Id);
        // A pin in the middle of a chain is named by two elements, and an end pin by one. The
        // result holds indexes into the level's pins, so no pin may be added or removed while it
        // is in use.
        if (elements == 1) ends.push_back(pin);
    }
    return ends;
}

/// The element an end pin ends and the pin at its other end.
const RopeElementTemplate& ElementOf(const LevelTemplate& level, const std::string& pin) {
    for (const RopeTemplate& rope : level.Ropes)
        for (const RopeElementTemplate& element : rope.Elements)
            if (element.Begin == pin || element.End == pin) return element;
    // Reached only for a pin that no element names, and it needs at least one rope. Decorate asks
    // only for end pins, which the loop finds.
    return level.Ropes.front().Elements.front();
}

/// Takes a random plain pin out of `pins` (none left: -1).
int TakePin(std::vector<int>& pins, Random& random) {
    // Taking the entry out of the list means it cannot be drawn twice. Decorate also draws cells
    // this way.
    if (pins.empty()) return -1;
    size_t at = static_cast<size_t>(random.Between(0, static_cast<int>(pins.size()) - 1));
    int pin = pins[at];
    pins.erase(pins.begin() + static_cast<std::ptrdiff_t>(at));
    return pin;
}

void Decorate(const Step& step, const std::vector<std::string>& figures, LevelTemplate& level,
              Random& random) {
    // The cells of all pins, static ones included, are marked first, so the slots drawn below land
    // on empty cells.
    Layout layout(level.Grid);
    for (const PinTemplate& pin : level.Pins)
        layout.Take(level.Grid.Columns * pin.Slot.Row + pin.Slot.Column);
    // Each drawn cell is taken at once, so a cell cannot become both a locked and a marked slot.
    // On a full board the slot is left out and the level simply has fewer.
    auto takeFree = [&]() -> std::optional<GridCoordinate> {
        std::vector<int> free = layout.Free();
        if (free.empty()) return std::nullopt;
        int cell = random.Pick(free);
        layout.Take(cell);
        return layout.Cell(cell);
    };
    // Figures, marks and locks draw from this one list in turn, so a pin gets at most one of them,
    // and the later kinds go short when the pins run out.
    std::vector<int> plainPins = EndPins(level);
    for (int i = 0; i < step.FigurePins && !figures.empty(); ++i) {
        int pin = TakePin(plainPins, random);
        if (pin < 0) break;
        PinTemplate& figured = level.Pins[pin];
        // Figures are handed out in turn and start over when there are more pins than figures.
        figured.Figure = figures[static_cast<size_t>(i) % figures.size()];
        // The pin's own cell gets the figure too, so the pin starts on a slot that matches it.
        SlotOf(level.Grid, figured.Slot).Figure = figured.Figure;
        // Slots of its figure where its rope can take it, so the figure picks its way.
        const RopeElementTemplate& element = ElementOf(level, figured.Id);
        const PinTemplate* partner = level.FindPin(element.Begin == figured.Id ? element.End : element.Begin);
        int partnerCell = level.Grid.Columns * partner->Slot.Row + partner->Slot.Column;
        std::vector<int> within;
        for (int cell : layout.Free()) {
            float distance = layout.Distance(partnerCell, cell);
            // The distance is measured from the pin at the other end of the element. For a length
            // of 1.0 it must lie between 0.85 and 1.2, so cells at 1.0 and 1.118 qualify, while
            // 0.707 is too near and 1.414 too far.
            if (distance > 0.85f * element.RopeMaxLength && distance < element.RopeMaxLength + 0.2f)
                within.push_back(cell);
        }
        for (int slots = 0; slots < 2 && !within.empty(); ++slots) {
            int cell = TakePin(within, random);
            layout.Take(cell);
            SlotOf(level.Grid, layout.Cell(cell)).Figure = figured.Figure;
        }
    }
    for (int i = 0; i < step.MarkedPins; ++i) {
        int pin = TakePin(plainPins, random);
        if (pin < 0) break;
        level.Pins[pin].SwapStateOnPlayerFinishMove = true;
        // Half of the marked pins start blocked on average, so the starting state differs between
        // candidates.
        level.Pins[pin].IsBlocked = random.Coin();
    }
    for (int i = 0; i < step.LockedPins; ++i) {
        int pin = TakePin(plainPins, random);
        if (pin >= 0) level.Pins[pin].IsLocked = true;
    }
    for (int i = 0; i < step.LockedSlots; ++i)
        if (auto cell = takeFree()) SlotOf(level.Grid, *cell).IsLocked = true;
    for (int i = 0; i < step.MarkedSlots; ++i)
        if (auto cell = takeFree()) {
            SlotTemplate& slot = SlotOf(level.Grid, *cell);
            slot.SwapStateOnPlayerFinishMove = true;
            slot.IsBlocked = random.Coin();
        }
    // Slots were added in the order of decoration; sorting by row and then column makes their
    // order depend on the cells alone.
    std::sort(level.Grid.Slots.begin(), level.Grid.Slots.end(),
              [](const SlotTemplate& a, const SlotTemplate& b) {
                  return std::pair(a.Cell.Row, a.Cell.Column) < std::pair(b.Cell.Row, b.Cell.Column);
              });
}

void Frame(LevelTemplate& level) {
    pr::Bounds box = level.Grid.Bounds();
    // The margin goes on before the height is scaled, so it is stretched along with the board.
    box.extents += pr::Vector3(kCameraMargin, 0, kCameraMargin);
    // The in-level bars cover the top and the bottom of the screen: a tall board is framed into
    // the band between them.
    box.extents.z *= kScreenOverBoardBand;
    level.Camera.Bounds = box;
    level.Background = BackgroundTemplate{std::string(kBackground), {0, -0.05f, 0}};
}

} // namespace

// A step's position in this list is its number, which the parts of composed steps also use: {4, 5,
// -1} means "four ropes" and "chains". A line put in before them would shift those numbers.
std::span<const LevelGenerator::Step> LevelGenerator::Steps() { return kSteps; }

std::optional<LevelTemplate> LevelGenerator::MakeCandidate(std::uint64_t seed, int attempt) const {
    Random random(Mix(seed, attempt));
    for (int laying = 0; laying < kLayingsPerCandidate; ++laying) {
        // Decoration waits until a laying is known to be tangled, so boards that fail here use no
        // draws for it.
        std::optional<LevelTemplate> level = LayBoard(_step, random);
        if (!level || !StartsTangled(*level)) continue;
        Decorate(_step, _figures, *level, random);
        Frame(*level);
        return level;
    }
    return std::nullopt;
}

std::string LevelGenerator::Judge(const LevelTemplate& candidate, LevelSolver::Result& solved) const {
    // Checked again although the board was tangled when laid, because the ropes have been put in a
    // new layering since. It also spares a solver search; on this return `solved` is left
    // untouched.
    if (!StartsTangled(candidate)) return "a rope starts free";
    solved = LevelSolver::Solve(candidate, {.MaxStates = _step.SolverStates, .MaxMoves = _step.MaxMoves});
    if (solved.Answer == LevelSolver::Outcome::Unsolvable)
        return fmt::format("unsolvable ({} states)", solved.StatesSearched);
    if (solved.Answer == LevelSolver::Outcome::GaveUp)
        return fmt::format("not solved within {} moves ({} states)", _step.MaxMoves, solved.StatesSearched);
    int moves = static_cast<int>(solved.Moves.size());
    // The upper limit is already applied by the search, so only the lower one is left to test.
    // With a minimum of 3, a solution of 2 moves is refused. An empty answer means the candidate
    // passed.
    if (moves < _step.MinMoves) return fmt::format("too easy ({} moves)", moves);
    return {};
}

std::optional<LevelGenerator::Composed> LevelGenerator::Compose(std::uint64_t seed, int attempt) const {
    std::vector<Generated> parts;
    // A negative entry ends the list, so {4, 4, -1} has two parts.
    for (size_t part = 0; part < _step.Parts.size() && _step.Parts[part] >= 0; ++part) {
        // The second part is a plain copy of the first; the flipping is done when it is placed.
        if (part == 1 && _step.Mirrored) {
            parts.push_back(parts.front());
            continue;
        }
        LevelGenerator partGenerator(Steps()[static_cast<size_t>(_step.Parts[part])], _figures);
        // The offset gives two parts of the same step different boards. The first part uses the
        // mixed seed itself.
        std::uint64_t partSeed = Mix(seed, attempt) + part * 0x9E3779B97F4A7C15ull;
        std::optional<Generated> made =
            partGenerator.Generate(partSeed, kAttemptsPerPart, [](const Candidate&) {});
        if (!made) return std::nullopt;
        parts.push_back(std::move(*made));
    }
    // Two parts one above the other (the second mirrored top to bottom on a mirrored step); a
    // third below both, under the middle, with a free row or column between parts.
    Composed composed;
    LevelTemplate& level = composed.Level;
    level.Grid = MakeGrid(_step);
    for (size_t part = 0; part < parts.size(); ++part) {
        const GridTemplate& grid = parts[part].Level.Grid;
        // Two parts of 5 by 6 on a board of 5 by 13: the first starts at row 0 and the second at 6
        // + 1 = 7, ending exactly at 13. Equal widths give column 0. A part that would stick out
        // drops the whole board.
        int row = 0, column = (_step.Columns - grid.Columns) / 2;
        for (size_t below = 0; below < part; ++below)
            row += parts[below].Level.Grid.Rows + 1;
        if (row + grid.Rows > _step.Rows || column < 0) return std::nullopt;
        BoardComposer::Place(level, composed.RopeLayers, parts[part].Level, parts[part].RopeLayers,
                             {column, row}, part == 1 && _step.Mirrored);
    }
    Frame(level);
    return composed;
}

std::optional<LevelGenerator::Generated> LevelGenerator::Generate(std::uint64_t seed, int maxAttempts,
                                                                  const Progress& progress,
                                                                  const Refusal& refuse,
                                                                  int firstAttempt) const {
    const bool composite = _step.Parts.front() >= 0;
    // `maxAttempts` limits the attempt number, not the count of tries: starting at 10 with a limit
    // of 400 leaves 390. The number is returned with the level, so a caller can carry on after it.
    for (int attempt = firstAttempt; attempt < maxAttempts; ++attempt) {
        std::optional<LevelTemplate> candidate;
        std::vector<int> layers;
        if (composite) {
            if (std::optional<Composed> composed = Compose(seed, attempt)) {
                candidate = std::move(composed->Level);
                layers = std::move(composed->RopeLayers);
            }
        } else {
            candidate = MakeCandidate(seed, attempt);
        }
        if (!candidate) {
            progress({attempt, composite ? "a part could not be made" : "no tangled laying found"});
            continue;
        }
        // The refusal is optional and comes before any layering is tried, which saves up to 24
        // solver runs on a board that is not wanted.
        if (std::string refused = refuse ? refuse(*candidate) : std::string(); !refused.empty()) {
            progress({attempt, refused});
            continue;
        }
        if (!composite) {
            // Which rope lies on which decides what can be lifted: the layerings are tried from a
            // random one on until one passes.
            Random random(Mix(seed, attempt) ^ kLayeringSalt);
            layers.resize(candidate->Ropes.size());
            for (size_t rope = 0; rope < layers.size(); ++rope)
                layers[rope] = static_cast<int>(rope);
            // A shuffle from the back: each place is swapped with a random one at or before it, so
            // every order can come up as the first.
            for (size_t rope = layers.size(); rope > 1; --rope)
                std::swap(layers[rope - 1],
                          layers[static_cast<size_t>(random.Between(0, static_cast<int>(rope) - 1))]);
        }
        LevelSolver::Result solved;
        std::string refusal;
        // A composed board keeps the layering its parts were solved with.
        const int layerings = composite ? 1 : kLayeringsPerCandidate;
        // After the last order next_permutation wraps round to the first, so 24 tries from any
        // start cover all orders of four ropes. Three ropes have 6 orders, met four times each;
        // five have 120, of which 24 are tried. Leaving the loop before the next permutation keeps
        // `layers` equal to the layering that passed.
        for (int layering = 0; layering < layerings; ++layering) {
            RopeLaying::Lay(*candidate, layers);
            refusal = Judge(*candidate, solved);
            if (refusal.empty()) break;
            std::next_permutation(layers.begin(), layers.end());
        }
        if (!refusal.empty()) {
            progress({attempt, refusal});
            continue;
        }
        // The solution goes in before the level is measured, and the time comes last because it
        // needs the rating.
        candidate->Solution = solved.Moves;
        double rating = LevelRating::Rate(LevelRating::Measure(*candidate, solved.Branching));
        // The first move of the solution is what the tutorial shows, so the solution must not be
        // empty here.
        if (_step.Tutorial)
            candidate->Tutorial = TutorialTemplate{solved.Moves.front().Pin, solved.Moves.front().Slot};
        candidate->Time = LevelRating::TimeOf(*candidate, rating);
        progress({attempt, fmt::format("kept: {} moves, {} states searched, rating {:.1f}",
                                       solved.Moves.size(), solved.StatesSearched, rating)});
        return Generated{std::move(*candidate), std::move(solved), attempt, std::move(layers)};
    }
    // Reached when the attempt numbers are used up; each failed one has already been reported with
    // its reason.
    return std::nullopt;
}
