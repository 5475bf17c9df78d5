/*
 * Checks that LevelTemplateWriter and LevelTemplateFile undo each other in both directions. One
 * test starts from a template in memory, writes it, parses it and compares templates; the other
 * starts from authored text and compares JSON documents. Both read through ParseValid, so a value
 * put into LevelWithEveryField must also be one the parser accepts. Fields are moved off their
 * defaults because a dropped field that held its default would come back unnoticed.
 */
#include "gameplay/levels/LevelTemplateWriter.h"

#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/levels/StandardPinColliders.h"
#include "tests/gameplay/levels/TestLevels.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::string Describe(const std::vector<DataError>& errors) {
    std::string text;
    for (const DataError& error : errors)
        text += "\n  " + error.Text();
    return text;
}

// A refused text is recorded as a failure and an empty level is returned, so the test runs on and
// its comparison fails too.
LevelTemplate ParseValid(const std::string& text) {
    auto result = LevelTemplateFile::Parse(text, "levels/written.json", level_tests::ShippedFigures());
    if (!result) ADD_FAILURE() << Describe(result.Errors) << "\nin:\n" << text;
    return result.Value.value_or(LevelTemplate{});
}

/// The valid level with every field that has a default set to something else.
LevelTemplate LevelWithEveryField() {
    LevelTemplate level = ParseValid(level_tests::ValidLevelText());
    level.Time = 12.5f;
    level.Grid.IsFlipped = true;
    level.Grid.Slots.push_back({{4, 1}, "star", false, true, true});
    PinTemplate& end = level.Pins[0];
    // The number of colliders has to suit the pin: the parser refuses three on an end pin and two
    // on a middle pin.
    end.Colliders = {StandardPinColliders::Body(), StandardPinColliders::Tie()};
    end.Colliders[1].Center = {0.01f, 0.02f, -0.03f};
    end.Figure = "square";
    // A blocked pin must carry this mark as well, or the parser refuses the level.
    end.SwapStateOnPlayerFinishMove = true;
    end.IsBlocked = true;
    end.RaycastRadius = 0.02f;
    // Filled by position, so reordering the struct's members changes which field gets which value.
    end.Movement = {5.5f, 2, 0.75f, 0.4f, false};
    end.Animation = {0.8f, 0.25f, 0.35f, 0.4f, -0.1f, 1.3f, 0.15f, 0.45f};
    PinTemplate& middle = level.Pins[1];
    middle.Colliders = StandardPinColliders::For(true);
    middle.Colliders.push_back({PinColliderShape::Box, {0, 0.1f, 0}, 0, 0, {0.2f, 0.3f, 0.4f}});
    level.Pins[5].Colliders = {StandardPinColliders::Body()};
    RopeElementTemplate& element = level.Ropes[0].Elements[0];
    element.RopeMinLength = 0.5f;
    element.RopeMaxLength = 1.25f;
    element.RopeHighlightThreshold = 0.9f;
    element.RopeHighlightOffset = 0.6f;
    element.RopePinMoveConstrain = 0.55f;
    // Must agree with the six stored positions and velocities below; state shorter than the
    // particle count is refused.
    element.ParticleCount = 6;
    element.ParticleRadius = 0.04f;
    element.Attachments = {{"a", 1, RopeAttachmentType::Static}, {"m", -2, RopeAttachmentType::Dynamic}};
    element.Cursor = {0.25f, false};
    // Values whose shortest text is awkward: every bit must come back.
    element.RopeSaveData = RopeSerializationData(6);
    // Includes the smallest positive float, 1.4e-45, and the largest finite one, 3.4028235e38. The
    // largest stands in w because a position as far out as 1e9 is refused.
    element.RopeSaveData->Positions = {
        {0.1f, 1e-7f, -3.3333333f, 1},    {123.45679f, 1.4e-45f, -999.99994f, 3.4028235e38f},
        {-0.65f, 0.3f, 2.7182817f, 0.5f}, {1, 2, 3, 4},
        {0.2f, 0.05f, -0.2f, 1},          {-1e-30f, 7, 0.333333343f, 1}};
    element.RopeSaveData->Velocities[3] = {0.001f, -0.002f, 0.0030000001f, 0};
    level.Camera.Bounds.center = {0.1f, 0, -0.2f};
    level.Camera.Bounds.extents = {2, 0.5f, 1.5f};
    level.Camera.FieldOfView = 45;
    level.Background = BackgroundTemplate{"background_forest", {0, -0.05f, 0.3f}};
    level.Solution.push_back({"c", {4, 0}});
    return level;
}

TEST(LevelTemplateWriter, RoundTripKeepsEveryField) {
    const LevelTemplate level = LevelWithEveryField();
    const std::string written = LevelTemplateWriter::Write(level);
    const LevelTemplate read = ParseValid(written);
    EXPECT_EQ(read, level) << written;
    // Writing the level that was read must give the same text again, so repeated saves do not
    // change a file.
    EXPECT_EQ(LevelTemplateWriter::Write(read), written);
}

// Compares parsed documents, so spacing and member order do not count, but an added default would.
// Numbers must come back short: 0.05 kept as a float has to be written as 0.05, not
// 0.05000000074505806.
TEST(LevelTemplateWriter, WritesTheJsonItRead) {
    const std::string authored = level_tests::ValidLevelText();
    const std::string written = LevelTemplateWriter::Write(ParseValid(authored));
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(authored)) << written;
}

} // namespace
