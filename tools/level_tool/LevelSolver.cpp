#include "tools/level_tool/LevelSolver.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

namespace {

struct Visit {
    int Parent = -1;
    BoardModel::Move Move;
    int Depth = 0;
};

std::string Key(const BoardModel::State& state) {
    std::string key(state.Cells.begin(), state.Cells.end());
    key.push_back(static_cast<char>(state.Parity));
    key.append(state.Layers.begin(), state.Layers.end());
    return key;
}

std::vector<LevelMove> Path(const BoardModel& board, const std::vector<Visit>& visits, int last) {
    std::vector<LevelMove> moves;
    for (int at = last; visits[at].Parent >= 0; at = visits[at].Parent)
        moves.push_back({board.PinId(visits[at].Move.Pin), board.CellAt(visits[at].Move.Cell)});
    std::reverse(moves.begin(), moves.end());
    return moves;
}

} // namespace

LevelSolver::Result LevelSolver::Solve(const BoardModel& board, Limits limits) {
    Result result;
    std::vector<Visit> visits{{}};
    std::vector<BoardModel::State> states{board.Start()};
    std::unordered_map<std::string, int> seen{{Key(board.Start()), 0}};
    std::deque<int> queue{0};
    bool cutByDepth = false;
    while (!queue.empty()) {
        if (result.StatesSearched >= limits.MaxStates) return result;
        int at = queue.front();
        queue.pop_front();
        ++result.StatesSearched;
        if (visits[at].Depth >= limits.MaxMoves) {
            cutByDepth = true;
            continue;
        }
        BoardModel::State state = states[at];
        for (BoardModel::Move move : board.LegalMoves(state)) {
            BoardModel::Outcome outcome = board.Apply(state, move);
            if (!outcome.Sure) continue;
            std::string key = Key(outcome.Next);
            if (seen.count(key)) continue;
            int index = static_cast<int>(visits.size());
            seen.emplace(std::move(key), index);
            visits.push_back({at, move, visits[at].Depth + 1});
            states.push_back(outcome.Next);
            if (board.IsCleared(outcome.Next)) {
                result.Answer = Outcome::Solved;
                result.Moves = Path(board, visits, index);
                return result;
            }
            queue.push_back(index);
        }
    }
    result.Answer = cutByDepth ? Outcome::GaveUp : Outcome::Unsolvable;
    return result;
}

LevelSolver::Result LevelSolver::Solve(const LevelTemplate& level, Limits limits) {
    return Solve(BoardModel(level), limits);
}
