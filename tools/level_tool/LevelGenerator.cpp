#include "tools/level_tool/LevelGenerator.h"

#include "tools/level_tool/BoardModel.h"
#include "tools/level_tool/RopeLaying.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Cells of the generated boards and the reach of one rope element between its pins.
constexpr float kCellSize = 0.5f;
constexpr float kShortestElement = 0.7f;
constexpr float kLongestElement = 1.42f;
constexpr float kParticleSpacing = 0.05f;
// Chains that fold back sharply pile their elements onto each other.
constexpr float kMostFoldingCosine = 0.5f;
constexpr int kLayingsPerCandidate = 300;
// All orders of up to four ropes; a sample of the orders of more.
constexpr int kLayeringsPerCandidate = 24;
constexpr std::uint64_t kLayeringSalt = 0x5DEECE66Dull;
constexpr float kCameraMargin = 0.5f;
constexpr std::string_view kBackground = "background_meadow";

using Step = LevelGenerator::Step;

// One line a step, easiest first.
// clang-format off
constexpr std::array kSteps{
    Step{.Name = "first move", .Columns = 3, .Rows = 3, .SpareSeconds = 50, .Tutorial = true},
    Step{.Name = "first move, wider board", .Columns = 4, .Rows = 3, .SpareSeconds = 50, .Tutorial = true},
    Step{.Name = "two ropes", .Columns = 4, .Rows = 3, .MaxMoves = 2, .SecondsPerMove = 12, .SpareSeconds = 40},
    Step{.Name = "three ropes", .Columns = 4, .Rows = 4, .MinRopes = 3, .MaxRopes = 3, .MinMoves = 2, .MaxMoves = 3,
         .SecondsPerMove = 11, .SpareSeconds = 35},
    Step{.Name = "locked slots", .Columns = 4, .Rows = 4, .MinRopes = 3, .MaxRopes = 3, .LockedSlots = 2, .MinMoves = 2,
         .MaxMoves = 3, .SecondsPerMove = 10, .SpareSeconds = 30},
    Step{.Name = "ropes of two elements", .Columns = 5, .Rows = 4, .MinRopes = 3, .MaxRopes = 3, .MaxElements = 2,
         .LockedSlots = 1, .MinMoves = 2, .MaxMoves = 4, .SecondsPerMove = 10, .SpareSeconds = 30},
    Step{.Name = "static pins", .Columns = 5, .Rows = 5, .MinRopes = 3, .MaxRopes = 4, .MaxElements = 2, .StaticPins = 1,
         .LockedSlots = 1, .MinMoves = 3, .MaxMoves = 4, .SecondsPerMove = 9, .SpareSeconds = 25, .Difficulty = "Hard"},
    Step{.Name = "marked slots and pins", .Columns = 5, .Rows = 5, .MinRopes = 4, .MaxRopes = 4, .MaxElements = 2,
         .LockedSlots = 1, .MarkedSlots = 2, .MarkedPins = 1, .MinMoves = 3, .MaxMoves = 5, .SecondsPerMove = 8,
         .SpareSeconds = 25, .Difficulty = "Hard"},
    Step{.Name = "figures and locked pins", .Columns = 5, .Rows = 6, .MinRopes = 4, .MaxRopes = 4, .MaxElements = 2,
         .StaticPins = 1, .LockedSlots = 1, .MarkedSlots = 1, .LockedPins = 1, .FigurePins = 2, .MinMoves = 3,
         .MaxMoves = 5, .SecondsPerMove = 8, .SpareSeconds = 20, .Difficulty = "Hard"},
    Step{.Name = "long chains", .Columns = 6, .Rows = 6, .MinRopes = 4, .MaxRopes = 5, .MaxElements = 3, .StaticPins = 1,
         .LockedSlots = 2, .MarkedSlots = 2, .MarkedPins = 1, .FigurePins = 1, .MinMoves = 4, .MaxMoves = 6,
         .SecondsPerMove = 7, .SpareSeconds = 20, .Difficulty = "VeryHard", .SolverStates = 80000},
    Step{.Name = "everything", .Columns = 6, .Rows = 6, .MinRopes = 5, .MaxRopes = 5, .MaxElements = 3, .StaticPins = 2,
         .LockedSlots = 2, .MarkedSlots = 2, .MarkedPins = 2, .LockedPins = 1, .FigurePins = 2, .MinMoves = 4,
         .MaxMoves = 7, .SecondsPerMove = 7, .SpareSeconds = 15, .Difficulty = "VeryHard", .SolverStates = 80000},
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
    return Random(seed ^ (static_cast<std::uint64_t>(attempt) * 0xD1B54A32D192ED03ull)).Next();
}

/// The cells of a board being laid out and which of them are taken.
class Layout {
public:
    explicit Layout(const GridTemplate& grid)
        : _grid(grid), _taken(static_cast<size_t>(grid.Columns * grid.Rows)) {}

    int Count() const { return static_cast<int>(_taken.size()); }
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
    grid.GridPivot = {-kCellSize * static_cast<float>(step.Columns) / 2, 0,
                      -kCellSize * static_cast<float>(step.Rows) / 2};
    return grid;
}

/// The cells of one rope's pins, or none when the chain cannot be laid from its first cell.
std::optional<std::vector<int>> LayChain(const Layout& layout, int elements, Random& random) {
    std::vector<int> free = layout.Free();
    if (free.empty()) return std::nullopt;
    std::vector<int> chain{random.Pick(free)};
    while (static_cast<int>(chain.size()) <= elements) {
        int last = chain.back();
        std::vector<int> next;
        for (int cell : free) {
            if (std::find(chain.begin(), chain.end(), cell) != chain.end()) continue;
            float distance = layout.Distance(last, cell);
            if (distance < kShortestElement || distance > kLongestElement) continue;
            if (chain.size() >= 2) {
                pr::Vector2 back = layout.Center(chain[chain.size() - 2]) - layout.Center(last);
                pr::Vector2 ahead = layout.Center(cell) - layout.Center(last);
                float cosine = pr::Vector2::Dot(back, ahead) / (back.Magnitude() * ahead.Magnitude());
                if (cosine > kMostFoldingCosine) continue;
            }
            next.push_back(cell);
        }
        if (next.empty()) return std::nullopt;
        chain.push_back(random.Pick(next));
    }
    return chain;
}

std::string PinName(int rope, int index) {
    return fmt::format("{}{}", static_cast<char>('a' + rope), index + 1);
}

/// Lays the ropes and static pins; none when a chain found no room.
std::optional<LevelTemplate> LayBoard(const Step& step, Random& random) {
    LevelTemplate level;
    level.Grid = MakeGrid(step);
    Layout layout(level.Grid);
    int ropes = random.Between(step.MinRopes, step.MaxRopes);
    for (int rope = 0; rope < ropes; ++rope) {
        std::optional<std::vector<int>> chain = LayChain(layout, random.Between(1, step.MaxElements), random);
        if (!chain) return std::nullopt;
        RopeTemplate laid;
        for (size_t i = 0; i < chain->size(); ++i) {
            layout.Take((*chain)[i]);
            PinTemplate pin;
            pin.Id = PinName(rope, static_cast<int>(i));
            pin.Slot = layout.Cell((*chain)[i]);
            level.Pins.push_back(pin);
            if (i == 0) continue;
            RopeElementTemplate element;
            element.Begin = PinName(rope, static_cast<int>(i) - 1);
            element.End = pin.Id;
            // Exactly the distance of its pins: the rope starts taut, and the game does not lengthen
            // it before its stored shape is put back (a lengthened rope may gain a particle the
            // stored shape does not have).
            float length = layout.Distance((*chain)[i - 1], (*chain)[i]);
            element.RopeMaxLength = length;
            element.RopeMinLength = std::min(element.RopeMinLength, length);
            element.ParticleCount = static_cast<int>(std::lround(length / kParticleSpacing)) + 1;
            element.Attachments = element.DefaultAttachments();
            laid.Elements.push_back(element);
        }
        level.Ropes.push_back(laid);
    }
    for (int i = 0; i < step.StaticPins; ++i) {
        std::vector<int> free = layout.Free();
        if (free.empty()) return std::nullopt;
        int cell = random.Pick(free);
        layout.Take(cell);
        PinTemplate pin;
        pin.Id = fmt::format("s{}", i + 1);
        pin.Kind = PinKind::Static;
        pin.Slot = layout.Cell(cell);
        level.Pins.push_back(pin);
    }
    return level;
}

bool StartsTangled(const LevelTemplate& level) {
    BoardModel board(level);
    BoardModel::State start = board.Start();
    if (!board.ShapesClear(start)) return false;
    for (int rope = 0; rope < board.RopeCount(); ++rope)
        if (board.RopeContact(start, rope) != BoardModel::Contact::Touching) return false;
    return true;
}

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
        if (elements == 1) ends.push_back(pin);
    }
    return ends;
}

/// The element an end pin ends and the pin at its other end.
const RopeElementTemplate& ElementOf(const LevelTemplate& level, const std::string& pin) {
    for (const RopeTemplate& rope : level.Ropes)
        for (const RopeElementTemplate& element : rope.Elements)
            if (element.Begin == pin || element.End == pin) return element;
    return level.Ropes.front().Elements.front();
}

/// Takes a random plain pin out of `pins` (none left: -1).
int TakePin(std::vector<int>& pins, Random& random) {
    if (pins.empty()) return -1;
    size_t at = static_cast<size_t>(random.Between(0, static_cast<int>(pins.size()) - 1));
    int pin = pins[at];
    pins.erase(pins.begin() + static_cast<std::ptrdiff_t>(at));
    return pin;
}

void Decorate(const Step& step, const std::vector<std::string>& figures, LevelTemplate& level,
              Random& random) {
    Layout layout(level.Grid);
    for (const PinTemplate& pin : level.Pins)
        layout.Take(level.Grid.Columns * pin.Slot.Row + pin.Slot.Column);
    auto takeFree = [&]() -> std::optional<GridCoordinate> {
        std::vector<int> free = layout.Free();
        if (free.empty()) return std::nullopt;
        int cell = random.Pick(free);
        layout.Take(cell);
        return layout.Cell(cell);
    };
    std::vector<int> plainPins = EndPins(level);
    for (int i = 0; i < step.FigurePins && !figures.empty(); ++i) {
        int pin = TakePin(plainPins, random);
        if (pin < 0) break;
        PinTemplate& figured = level.Pins[pin];
        figured.Figure = figures[static_cast<size_t>(i) % figures.size()];
        SlotOf(level.Grid, figured.Slot).Figure = figured.Figure;
        // Slots of its figure where its rope can take it, so the figure picks its way.
        const RopeElementTemplate& element = ElementOf(level, figured.Id);
        const PinTemplate* partner = level.FindPin(element.Begin == figured.Id ? element.End : element.Begin);
        int partnerCell = level.Grid.Columns * partner->Slot.Row + partner->Slot.Column;
        std::vector<int> within;
        for (int cell : layout.Free()) {
            float distance = layout.Distance(partnerCell, cell);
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
    std::sort(level.Grid.Slots.begin(), level.Grid.Slots.end(),
              [](const SlotTemplate& a, const SlotTemplate& b) {
                  return std::pair(a.Cell.Row, a.Cell.Column) < std::pair(b.Cell.Row, b.Cell.Column);
              });
}

void Frame(LevelTemplate& level) {
    pr::Bounds box = level.Grid.Bounds();
    box.extents += pr::Vector3(kCameraMargin, 0, kCameraMargin);
    level.Camera.Bounds = box;
    level.Background = BackgroundTemplate{std::string(kBackground), {0, -0.05f, 0}};
}

} // namespace

std::span<const LevelGenerator::Step> LevelGenerator::Steps() { return kSteps; }

std::optional<LevelTemplate> LevelGenerator::MakeCandidate(std::uint64_t seed, int attempt) const {
    Random random(Mix(seed, attempt));
    for (int laying = 0; laying < kLayingsPerCandidate; ++laying) {
        std::optional<LevelTemplate> level = LayBoard(_step, random);
        if (!level || !StartsTangled(*level)) continue;
        Decorate(_step, _figures, *level, random);
        Frame(*level);
        return level;
    }
    return std::nullopt;
}

std::string LevelGenerator::Judge(const LevelTemplate& candidate, LevelSolver::Result& solved) const {
    if (!StartsTangled(candidate)) return "a rope starts free";
    solved = LevelSolver::Solve(candidate, {.MaxStates = _step.SolverStates, .MaxMoves = _step.MaxMoves});
    if (solved.Answer == LevelSolver::Outcome::Unsolvable) return "unsolvable";
    if (solved.Answer == LevelSolver::Outcome::GaveUp)
        return fmt::format("not solved within {} moves ({} states)", _step.MaxMoves, solved.StatesSearched);
    int moves = static_cast<int>(solved.Moves.size());
    if (moves < _step.MinMoves) return fmt::format("too easy ({} moves)", moves);
    return {};
}

float LevelGenerator::TimeFor(int moves) const {
    float seconds = static_cast<float>(moves) * _step.SecondsPerMove + _step.SpareSeconds;
    return std::ceil(seconds / 5) * 5;
}

std::optional<LevelTemplate> LevelGenerator::Generate(std::uint64_t seed, int maxAttempts,
                                                      const Progress& progress) const {
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        std::optional<LevelTemplate> candidate = MakeCandidate(seed, attempt);
        if (!candidate) {
            progress({attempt, "no tangled laying found"});
            continue;
        }
        // Which rope lies on which decides what can be lifted: the layerings are tried from a
        // random one on until one passes.
        Random random(Mix(seed, attempt) ^ kLayeringSalt);
        std::vector<int> layers(candidate->Ropes.size());
        for (size_t rope = 0; rope < layers.size(); ++rope)
            layers[rope] = static_cast<int>(rope);
        for (size_t rope = layers.size(); rope > 1; --rope)
            std::swap(layers[rope - 1],
                      layers[static_cast<size_t>(random.Between(0, static_cast<int>(rope) - 1))]);
        LevelSolver::Result solved;
        std::string refusal;
        for (int layering = 0; layering < kLayeringsPerCandidate; ++layering) {
            RopeLaying::Lay(*candidate, layers);
            refusal = Judge(*candidate, solved);
            if (refusal.empty()) break;
            std::next_permutation(layers.begin(), layers.end());
        }
        if (!refusal.empty()) {
            progress({attempt, refusal});
            continue;
        }
        candidate->Solution = solved.Moves;
        candidate->Time = TimeFor(static_cast<int>(solved.Moves.size()));
        if (_step.Tutorial)
            candidate->Tutorial = TutorialTemplate{solved.Moves.front().Pin, solved.Moves.front().Slot};
        progress({attempt, fmt::format("kept: {} moves, {} states searched", solved.Moves.size(),
                                       solved.StatesSearched)});
        return candidate;
    }
    return std::nullopt;
}
