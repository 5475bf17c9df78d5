/*
 * Replays the stored solution of each shipped level on the real board and on the board model side
 * by side. For each move the model first says how many ropes should remain, then the drag is
 * played frame by frame and the real board's count is compared with it. The parameter list is
 * built from the level folder, so a level file added there is tested without a change here.
 */
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/slots/PinSlot.h"
#include "platform/assets/Resources.h"
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/support/TestPaths.h"
#include "tools/level_tool/BoardModel.h"
#include "tools/level_tool/LevelFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace board_tests {
namespace {

std::vector<std::string> ShippedLevels() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pr::test::SourceConfigDir() / "levels"))
        if (LevelFiles::IsLevelFile(entry.path())) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting keeps the order of the test cases stable.
    std::sort(names.begin(), names.end());
    return names;
}

struct Replay {
    std::string level;
    /// Frames the finger takes from the pin to its slot.
    int dragFrames;
};

// Every shipped level's solution, played on the real board through the touch and drag input at a
// quick and a slow finger, takes off the ropes the board model says each move frees and clears it.
class ShippedSolution : public BoardFixture, public ::testing::WithParamInterface<Replay> {
protected:
    // Drags along a straight line in equal steps, one frame each. It returns only after the board
    // has settled, so that ropes set free by the move have left before the caller counts them.
    void Play(GridCoordinate from, GridCoordinate to) {
        Press(from.Column, from.Row);
        pr::Vector2 start = FingerPoint(from.Column, from.Row), end = FingerPoint(to.Column, to.Row),
                    last = start;
        // Counting from 1 makes the last step land exactly on the target: with 12 frames the
        // shares run from 1/12 to 12/12.
        for (int frame = 1; frame <= GetParam().dragFrames; ++frame) {
            pr::Vector2 point =
                pr::Vector2::Lerp(start, end, static_cast<float>(frame) / GetParam().dragFrames);
            // The drag takes both the step since the last frame and the absolute point, so the
            // last point has to be updated after each call.
            Field().ProcessDrag(point - last, point);
            last = point;
            RunFrames(1);
        }
        DragTo(to.Column, to.Row);
        Release();
        Settle();
    }
};

TEST_P(ShippedSolution, ClearsTheBoard) {
    auto loaded =
        LevelTemplateFile::Load(pr::Resources(pr::test::SourceConfigDir()), "levels/" + GetParam().level,
                                FigureCatalog(settings.GameElementsFigures));
    ASSERT_TRUE(loaded);
    const LevelTemplate& template_ = *loaded.Value;
    ASSERT_FALSE(template_.Solution.empty());
    Build(template_);
    StartAndSettle();
    ASSERT_EQ(RopeCount(), template_.Ropes.size()) << "no rope leaves before the first move";

    BoardModel board(template_);
    BoardModel::State state = board.Start();
    // The solution names only the target slot of a move, so the pin's present cell is tracked here
    // as the start of its next drag.
    std::map<std::string, GridCoordinate> cells;
    for (const PinTemplate& pin : template_.Pins)
        cells[pin.Id] = pin.Slot;
    for (size_t step = 0; step < template_.Solution.size(); ++step) {
        const LevelMove& move = template_.Solution[step];
        SCOPED_TRACE("move " + std::to_string(step + 1) + ": " + move.Pin);
        // Solutions name pins by id while the model uses indexes. An unknown id runs the search to
        // PinCount, which the assertion below catches.
        int pin = 0;
        while (pin < board.PinCount() && board.PinId(pin) != move.Pin)
            ++pin;
        ASSERT_LT(pin, board.PinCount());
        state = board.Apply(state, {pin, board.CellIndex(move.Slot)}).Next;
        size_t left = 0;
        for (int rope = 0; rope < board.RopeCount(); ++rope)
            left += board.IsPresent(state, rope) ? 1 : 0;

        Play(cells[move.Pin], move.Slot);
        cells[move.Pin] = move.Slot;
        ASSERT_EQ(RopeCount(), left);
        // A negative cell means the model took the pin's rope off with this move, so there is no
        // pin left to look for in the slot.
        if (state.Cells[pin] >= 0) {
            EXPECT_EQ(Slot(move.Slot.Column, move.Slot.Row).PinInSlot(), &Pin(move.Pin));
        }
    }
}

std::vector<Replay> Replays() {
    std::vector<Replay> replays;
    for (const std::string& level : ShippedLevels())
        for (int frames : {12, 40})
            replays.push_back({level, frames});
    return replays;
}

// The name is cut at the first dot because test names may hold only letters, digits and
// underscores: level_001.json at 12 frames becomes level_001_12Frames.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedSolution, ::testing::ValuesIn(Replays()), [](const auto& info) {
    return info.param.level.substr(0, info.param.level.find('.')) + "_" +
           std::to_string(info.param.dragFrames) + "Frames";
});

} // namespace
} // namespace board_tests
