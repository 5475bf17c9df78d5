/*
 * Checks that rope state survives being written and read, that broken text is refused with a
 * message naming the broken part, and that a state with too few positions leaves a live rope as it
 * was. The first two work on plain data and need no board. The last builds a one-rope board on a
 * scripted solver and compares captures taken before and after the failed restore.
 */
#include "gameplay/ropes/RopeSerializationHelper.h"
#include "platform/log/LogCapture.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace board_tests {
namespace {

TEST(RopeSerialization, WrittenStateReadsBackWithItsFourthComponent) {
    RopeSerializationData data(2);
    // The fourth components differ within each list (1 and 0.5, 0 and 2), so a reader that dropped
    // them or filled in one constant would fail the comparison.
    data.Positions = {{0.1f, 0.05f, -0.2f, 1}, {0.3f, 0.05f, 0.4f, 0.5f}};
    data.Velocities = {{0, 0, 1, 0}, {-1, 0, 0, 2}};
    RopeSerializationData read;
    std::string error;
    ASSERT_TRUE(RopeSerializationHelper::TryParse(RopeSerializationHelper::Serialize(data), read, error))
        << error;
    EXPECT_EQ(read, data);
}

struct BadTextCase {
    const char* name;
    const char* text;
    // A part of the expected error text, found by substring search, so the wording around it is
    // free to change.
    const char* problem;
};

class RopeSerializationBadText : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(RopeSerializationBadText, IsRefusedWithItsReason) {
    RopeSerializationData read;
    std::string error;
    EXPECT_FALSE(RopeSerializationHelper::TryParse(GetParam().text, read, error));
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RopeSerializationBadText,
    ::testing::Values(BadTextCase{"NotJson", "{\"Positions\": [", "not a JSON object"},
                      BadTextCase{"NoVelocities", R"({"Positions": []})", "\"Velocities\" is missing"},
                      BadTextCase{"EntryWithoutW",
                                  R"({"Positions": [{"x": 1, "y": 2, "z": 3}], "Velocities": []})",
                                  "\"Positions\"[0]"},
                      BadTextCase{"TextForANumber",
                                  R"({"Positions": [], "Velocities": [{"x": "1", "y": 2, "z": 3, "w": 0}]})",
                                  "\"Velocities\"[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

class RopeDeserialization : public BoardFixture {};

TEST_F(RopeDeserialization, StateShorterThanTheRopeIsLoggedAndChangesNothing) {
    LevelTemplate level = Parse(R"({
      "grid": {"rows": 1, "columns": 3, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -0.75, "y": 0, "z": -0.25}},
      "pins": [{"id": "a", "slot": {"column": 0, "row": 0}}, {"id": "b", "slot": {"column": 2, "row": 0}}],
      "ropes": [{"elements": [{"begin": "a", "end": "b", "particleCount": 11}]}]
    })");
    Build(level, std::make_unique<pr::ScriptedRopeSolver>());
    RunFrames(2);
    pr::RopeActorComponent& rope = *Field().Ropes().front()->RopeElements().front()->RopeControl()->Rope();
    // No frame runs between this capture and the one compared with it, so a difference could come
    // only from the restore.
    RopeSerializationData before = RopeSerializationHelper::Capture(rope);
    // Three entries against the particleCount of 11 given to the rope above.
    RopeSerializationData shorter(3);
    pr::LogCapture log;
    RopeSerializationHelper::DeserializeRope({"short", RopeSerializationHelper::Serialize(shorter)}, rope);
    EXPECT_TRUE(log.Contains("\"short\" holds 3 positions", pr::LogLevel::Error));
    EXPECT_EQ(RopeSerializationHelper::Capture(rope), before);
}

} // namespace
} // namespace board_tests
