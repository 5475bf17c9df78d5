/*
 * Checks the solver, the generator and the table of searched states against one another and
 * against the board model. A solution is not taken on the solver's word: its moves are replayed on
 * a BoardModel, which must end with a cleared board. The same replay is used for the solutions
 * that generated levels carry. The state table is compared with a plain list that is searched from
 * end to end.
 */
#include "tools/level_tool/LevelSolver.h"
#include "tests/tools/level_tool/BoardFixtures.h"
#include "tools/level_tool/BoardModel.h"
#include "tools/level_tool/LevelGenerator.h"
#include "tools/level_tool/SearchedStates.h"

#include <gtest/gtest.h>

namespace level_tool_tests {
namespace {

// b runs along row 2 under a and c; every pin but a2 and c2 is locked.
LevelTemplate Stuck() {
    // The two free pins leave the solver something to examine, so the board is not stuck merely
    // because all of its pins are locked.
    LevelTemplate level =
        Board(5, 5, {{"b1", 0, 2}, {"b2", 4, 2}, {"a1", 1, 1}, {"a2", 1, 3}, {"c1", 3, 1}, {"c2", 3, 3}},
              {{{"b1", "b2"}}, {{"a1", "a2"}}, {{"c1", "c2"}}});
    for (const char* pin : {"b1", "b2", "a1", "c1"})
        PinOf(level, pin).IsLocked = true;
    return level;
}

// The same step and seed give the same level. If the generator finds none, an empty level is
// returned, which cannot meet the minimum of two moves asserted in the shortest-solution test.
LevelTemplate Generated(int step, std::uint64_t seed) {
    LevelGenerator generator(LevelGenerator::Steps()[static_cast<size_t>(step)], {"circle", "square"});
    auto generated = generator.Generate(seed, 200, [](const LevelGenerator::Candidate&) {});
    return generated ? generated->Level : LevelTemplate{};
}

/// Plays the moves on the model; true when they clear the board.
bool ClearsTheBoard(const LevelTemplate& level, const std::vector<LevelMove>& moves) {
    BoardModel board(level);
    BoardModel::State state = board.Start();
    for (const LevelMove& move : moves) {
        // Moves name their pin by id while the model works with indices, hence the search. An
        // unknown id ends at PinCount(), and that is tested before the index is used.
        int pin = 0;
        while (pin < board.PinCount() && board.PinId(pin) != move.Pin)
            ++pin;
        if (pin == board.PinCount() || !board.IsPickable(state, pin)) return false;
        BoardModel::Outcome outcome = board.Apply(state, {pin, board.CellIndex(move.Slot)});
        // An outcome the model is not sure of counts as a failure, so a solution passes only if
        // every one of its moves is certain.
        if (!outcome.Sure) return false;
        state = outcome.Next;
    }
    return board.IsCleared(state);
}

// The stored solution is removed first, so the answer has to come from the search. Solving twice
// must give identical moves, not just equally many.
TEST(LevelSolver, FindsAShortestSolutionAndItClearsTheBoard) {
    LevelTemplate level = Generated(4, 4000);
    level.Solution.clear();
    LevelSolver::Result result = LevelSolver::Solve(level, {});
    ASSERT_EQ(result.Answer, LevelSolver::Outcome::Solved);
    ASSERT_GE(result.Moves.size(), 2u);
    EXPECT_TRUE(ClearsTheBoard(level, result.Moves));
    EXPECT_EQ(LevelSolver::Solve(level, {}).Moves, result.Moves) << "the same level gives the same answer";
    // Searched to the end one move short, nothing clears the board.
    int shorter = static_cast<int>(result.Moves.size()) - 1;
    // Only "not solved" is required, since a search cut short by its bound may differ in its
    // answer from one that ran out of states.
    EXPECT_NE(LevelSolver::Solve(level, {.MaxMoves = shorter}).Answer, LevelSolver::Outcome::Solved);
}

TEST(LevelSolver, ReportsABoardNoMoveCanClearAsUnsolvable) {
    LevelSolver::Result result = LevelSolver::Solve(Stuck(), {});
    EXPECT_EQ(result.Answer, LevelSolver::Outcome::Unsolvable);
    EXPECT_TRUE(result.Moves.empty());
}

// Each bound is tightened alone. The board is the one that needs at least two moves in the test
// above, so one move cannot do, and the answer must be GaveUp rather than Unsolvable: a bound
// ended the search, which proves nothing about the board.
TEST(LevelSolver, GivesUpWhenTheBoundsAreTooTight) {
    LevelTemplate level = Generated(4, 4000);
    EXPECT_EQ(LevelSolver::Solve(level, {.MaxMoves = 1}).Answer, LevelSolver::Outcome::GaveUp);
    EXPECT_EQ(LevelSolver::Solve(level, {.MaxStates = 1}).Answer, LevelSolver::Outcome::GaveUp);
}

struct StepCase {
    int step;
    std::uint64_t seed;
};

class GeneratedLevel : public ::testing::TestWithParam<StepCase> {};

// The ropes must surely touch something at the start, as Unsure would not pass, so no rope is free
// before the first move.
TEST_P(GeneratedLevel, IsTheSameForItsSeedStartsTangledAndItsSolutionClearsIt) {
    const LevelGenerator::Step& step = LevelGenerator::Steps()[static_cast<size_t>(GetParam().step)];
    LevelGenerator generator(step, {"circle", "square"});
    auto quiet = [](const LevelGenerator::Candidate&) {};
    auto generated = generator.Generate(GetParam().seed, 200, quiet);
    ASSERT_TRUE(generated.has_value());
    const LevelTemplate* level = &generated->Level;
    // The same generator object is run again, so an earlier run must not influence a later one.
    // The comparison covers the whole level, its solution and time included.
    EXPECT_EQ(generator.Generate(GetParam().seed, 200, quiet)->Level, *level);

    BoardModel board(*level);
    for (int rope = 0; rope < board.RopeCount(); ++rope)
        EXPECT_EQ(board.RopeContact(board.Start(), rope), BoardModel::Contact::Touching) << "rope " << rope;
    EXPECT_TRUE(ClearsTheBoard(*level, level->Solution));
    int moves = static_cast<int>(level->Solution.size());
    EXPECT_GE(moves, step.MinMoves);
    EXPECT_LE(moves, step.MaxMoves);
    // The replay plays about four seconds a move; the timer leaves room beyond that.
    EXPECT_GE(level->Time, 4.0f * static_cast<float>(moves) + 10);
    // A tutorial is present exactly when the step asks for one, and it has to show the first move
    // of the solution, both pin and slot.
    if (step.Tutorial) {
        ASSERT_TRUE(level->Tutorial.has_value());
        EXPECT_EQ(level->Tutorial->Pin, level->Solution.front().Pin);
        EXPECT_EQ(level->Tutorial->Slot, level->Solution.front().Slot);
    } else {
        EXPECT_FALSE(level->Tutorial.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, GeneratedLevel,
                         ::testing::Values(StepCase{0, 1002}, StepCase{3, 3001}, StepCase{7, 7000},
                                           StepCase{13, 13000}),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step); });

// States met again are found again, through the table's growth, and read back as they went in.
TEST(SearchedStates, FindsEveryStateMetBeforeAndGivesItBack) {
    // Both are constants known at compile time, so the lambda below can use them without capturing
    // them.
    const int pins = 5, elements = 3;
    auto make = [](int i) {
        BoardModel::State state;
        // Two bits of i per pin decide whether it has a cell; if both are 0 the cell is -1. For i
        // = 5 the cells are 5, 2, -1, -1, -1, the parity is 1 and the layers are 0, 1, 2. Repeats
        // do occur: i = 3072 gives the same state as i = 0. Cells stay below 40 and so fit in an
        // int8.
        for (int pin = 0; pin < pins; ++pin)
            state.Cells.push_back(static_cast<std::int8_t>((i >> (2 * pin)) & 3 ? (i >> pin) % 40 : -1));
        state.Parity = static_cast<std::uint8_t>(i & 1);
        for (int element = 0; element < elements; ++element)
            state.Layers.push_back(static_cast<std::int8_t>((i / 7 + element) % 3));
        return state;
    };
    SearchedStates states(pins, elements);
    std::vector<BoardModel::State> distinct;
    for (int i = 0; i < 5000; ++i) {
        BoardModel::State state = make(i);
        // The slow search through the list is the reference for whether the table should report
        // the state as new.
        bool seen = std::find(distinct.begin(), distinct.end(), state) != distinct.end();
        auto [index, isNew] = states.Insert(state);
        ASSERT_EQ(isNew, !seen) << i;
        if (isNew) {
            // Indices are handed out from 0 in order of first insertion, so the table's index
            // matches the position in `distinct`.
            ASSERT_EQ(index, static_cast<int>(distinct.size()));
            distinct.push_back(state);
        }
    }
    ASSERT_GT(distinct.size(), 1000u) << "the fixture outgrows the first table";
    // Runs after all insertions, so it shows that growth neither changed an index nor damaged a
    // stored state. Inserting a known state returns its old index and false.
    for (size_t i = 0; i < distinct.size(); ++i) {
        EXPECT_EQ(states.Insert(distinct[i]), std::make_pair(static_cast<int>(i), false));
        EXPECT_EQ(states.At(static_cast<int>(i)), distinct[i]);
    }
}

} // namespace
} // namespace level_tool_tests
