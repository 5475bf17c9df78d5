/*
 * Searches the board's states in order of depth, using a queue of indices. An index names the same
 * state in the store of searched states and in the list of visits, which records the parent and
 * move that first reached it. Once a cleared board turns up, the parents are followed back to give
 * the moves.
 */
#include "tools/level_tool/LevelSolver.h"

#include "tools/level_tool/SearchedStates.h"

#include <algorithm>
#include <deque>

namespace {

struct Visit {
    int Parent = -1;
    BoardModel::Move Move;
    int Depth = 0;
};

std::vector<LevelMove> Path(const BoardModel& board, const std::vector<Visit>& visits, int last) {
    std::vector<LevelMove> moves;
    // Stops at the start, which has parent -1 and no move of its own. The moves come out last to
    // first, hence the reversal.
    for (int at = last; visits[at].Parent >= 0; at = visits[at].Parent)
        moves.push_back({board.PinId(visits[at].Move.Pin), board.CellAt(visits[at].Move.Cell)});
    std::reverse(moves.begin(), moves.end());
    return moves;
}

} // namespace

LevelSolver::Result LevelSolver::Solve(const BoardModel& board, Limits limits) {
    Result result;
    SearchedStates states(board.PinCount(), static_cast<int>(board.Start().Layers.size()));
    states.Insert(board.Start());
    std::vector<Visit> visits{{}};
    std::deque<int> queue{0};
    bool cutByDepth = false;
    long long sureMoves = 0;
    auto finish = [&](Outcome answer) {
        result.Answer = answer;
        result.Branching = result.StatesSearched > 0
                               ? static_cast<double>(sureMoves) / static_cast<double>(result.StatesSearched)
                               : 0;
        return result;
    };
    while (!queue.empty()) {
        if (result.StatesSearched >= limits.MaxStates) return finish(Outcome::GaveUp);
        int at = queue.front();
        queue.pop_front();
        // States at the move bound are neither expanded nor counted as searched.
        if (visits[at].Depth >= limits.MaxMoves) {
            cutByDepth = true;
            continue;
        }
        ++result.StatesSearched;
        BoardModel::State state = states.At(at);
        for (BoardModel::Move move : board.LegalMoves(state)) {
            BoardModel::Outcome outcome = board.Apply(state, move);
            if (!outcome.Sure) continue;
            // Counted before the duplicate check, so moves leading to known states are part of the
            // branching too.
            ++sureMoves;
            auto [index, isNew] = states.Insert(outcome.Next);
            if (!isNew) continue;
            // One visit is added for each new state, and only then; otherwise the indices of the
            // two lists would drift apart.
            visits.push_back({at, move, visits[at].Depth + 1});
            if (board.IsCleared(outcome.Next)) {
                result.Moves = Path(board, visits, index);
                return finish(Outcome::Solved);
            }
            queue.push_back(index);
        }
    }
    // An empty queue proves the level unsolvable only if no state was cut off at the move bound.
    return finish(cutByDepth ? Outcome::GaveUp : Outcome::Unsolvable);
}

LevelSolver::Result LevelSolver::Solve(const LevelTemplate& level, Limits limits) {
    return Solve(BoardModel(level), limits);
}
