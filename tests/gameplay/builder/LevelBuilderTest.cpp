/*
 * Builds the listed level files and checks that starting a level loses none of its ropes. The
 * ropes are hidden right after Start, the test waits until they are shown, and the board settles
 * before they are counted again.
 */
#include "gameplay/builder/LevelBuilder.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace board_tests {
namespace {

class ShippedLevelBoard : public BoardFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedLevelBoard, StartsWithEveryRopeOnTheBoardAndShowsItOnceRestored) {
    Load(GetParam());
    // Counted before Start, so a rope lost while starting or settling makes the later RopeCount
    // smaller.
    size_t ropes = level.Field->Ropes().size();
    ASSERT_GT(ropes, 0u);
    Start();
    EXPECT_FALSE(AreRopesShown());
    EXPECT_TRUE(RunUntil([this] { return AreRopesShown(); }));
    Settle();
    EXPECT_EQ(RopeCount(), ropes);
    for (const auto& rope : Field().Ropes())
        for (const auto& element : rope->RopeElements())
            EXPECT_TRUE(element->RopeControl()->IsRestored());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelBoard,
                         ::testing::Values("level_001.json", "level_002.json", "level_003.json",
                                           "level_004.json", "level_005.json"),
                         [](const auto& info) { return std::string(info.param).substr(0, 9); });

} // namespace
} // namespace board_tests
