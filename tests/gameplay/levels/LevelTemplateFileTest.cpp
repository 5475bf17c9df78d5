/*
 * Checks how level text becomes a LevelTemplate: one small level must parse with the values it
 * authors and the defaults for what it leaves out, and a table of broken levels must be refused.
 * Almost every row of the table patches a fault into the shared valid text, so the expected path
 * and value belong to that change. The patches address pins, slots and ropes by index, which ties
 * the table to the order of the arrays in ValidLevelText. Texts that cannot be read at all and a
 * file that does not exist have separate tests that also count the errors.
 */
#include "gameplay/levels/LevelTemplateFile.h"

#include "platform/log/LogCapture.h"
#include "tests/gameplay/levels/TestLevels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using level_tests::Patched;
using level_tests::ValidLevelText;

// Parse is given the text itself, so this name is only a label here. The refusal test expects it
// back in the error's File and in its printed line.
constexpr std::string_view kLevelName = "levels/bad.json";

// Figure names are checked against the shipped colour schemes: the tests need "circle" to be among
// them and "hexagon" and "moon" to be absent.
DataResult<LevelTemplate> ParseLevel(const std::string& text) {
    return LevelTemplateFile::Parse(text, kLevelName, level_tests::ShippedFigures());
}

// Every error starts on a new line of its own, so the result can be streamed straight after a
// failure message and adds nothing when there are no errors.
std::string Describe(const std::vector<DataError>& errors) {
    std::string text;
    for (const DataError& error : errors)
        text += "\n  " + error.Text();
    return text;
}

// The expected cell centre is half a cell past the cell's corner: for column 3, row 1 with cells
// of 0.5, x is -1.25 + 3.5 * 0.5 = 0.5 and z is -0.5 + 1.5 * 0.5 = 0.25.
TEST(LevelTemplateFile, ValidLevelIsAcceptedWhole) {
    const auto result = ParseLevel(ValidLevelText());
    // Stops the test on a refused level, because Value is dereferenced below and holds nothing
    // then.
    ASSERT_TRUE(result) << Describe(result.Errors);
    EXPECT_TRUE(result.Errors.empty());
    const LevelTemplate& level = *result.Value;
    EXPECT_EQ(level.Pins.size(), 6u);
    // An assertion and not an expectation, since both ropes are indexed from here on.
    ASSERT_EQ(level.Ropes.size(), 2u);
    EXPECT_EQ(level.Ropes[0].Elements.size(), 2u);
    ASSERT_TRUE(level.Ropes[1].Elements[0].RopeSaveData);
    // The last of the three stored particles of the rope from c to d, compared exactly and not
    // within a tolerance.
    EXPECT_EQ(level.Ropes[1].Elements[0].RopeSaveData->Positions[2], pr::Vector4(0.2f, 0.05f, 0.2f, 1));
    // Slot coordinates are column first, then row. The valid text puts the circle at column 3, row
    // 1 and the lock at column 3, row 0.
    EXPECT_EQ(level.Grid.SlotAt({3, 1}).Figure, "circle");
    EXPECT_TRUE(level.Grid.SlotAt({3, 0}).IsLocked);
    // Column 4, row 0 has no entry in the slots array. A cell inside the grid exists all the same
    // and takes the slot defaults.
    EXPECT_FALSE(level.Grid.SlotAt({4, 0}).IsLocked);
    // Columns run along x and rows along z from the pivot corner (-1.25, 0, -0.5).
    EXPECT_EQ(level.Grid.CellCenter({3, 1}), pr::Vector2(0.5f, 0.25f));
}

// The values a level gets for what it leaves out: the game's own defaults for ropes, pins, the
// timer and the camera, the first and last particle tied to the element's pins.
TEST(LevelTemplateFile, UnauthoredFieldsTakeTheGameDefaults) {
    // Time is the one checked field that the valid text does author (20), so it has to be removed
    // first. The other fields checked below are already absent for the first element, for pin "a"
    // and for the camera.
    const auto result = ParseLevel(Patched(ValidLevelText(), R"([{"op": "remove", "path": "/time"}])"));
    ASSERT_TRUE(result) << Describe(result.Errors);
    const LevelTemplate& level = *result.Value;
    EXPECT_FLOAT_EQ(level.Time, 10.0f);
    const RopeElementTemplate& element = level.Ropes[0].Elements[0];
    EXPECT_FLOAT_EQ(element.RopeMinLength, 0.65f);
    EXPECT_FLOAT_EQ(element.RopeMaxLength, 1.0f);
    EXPECT_FLOAT_EQ(element.RopeHighlightThreshold, 0.8f);
    EXPECT_FLOAT_EQ(element.RopeHighlightOffset, 0.8f);
    EXPECT_FLOAT_EQ(element.RopePinMoveConstrain, 0.7f);
    EXPECT_FALSE(element.RopeSaveData);
    // Particle 0 is the first one and -1 stands for the last, so the default ties hold whatever
    // the particle count is. The begin pin takes the first particle and the end pin the last.
    const std::vector<RopeAttachmentTemplate> ties{{"a", 0, RopeAttachmentType::Dynamic},
                                                   {"m", -1, RopeAttachmentType::Dynamic}};
    EXPECT_EQ(element.Attachments, ties);
    // The result is dereferenced unchecked, which relies on the valid text having a pin "a". That
    // pin gives only an id and a slot.
    const PinTemplate& pin = *level.FindPin("a");
    EXPECT_FLOAT_EQ(pin.RaycastRadius, 0.01f);
    EXPECT_FLOAT_EQ(pin.Movement.MaxSpeed, 4.0f);
    EXPECT_FLOAT_EQ(pin.Movement.MaxForce, 1.0f);
    EXPECT_FLOAT_EQ(pin.Movement.StoppingDistance, 1.0f);
    EXPECT_TRUE(pin.Movement.IsMovable);
    EXPECT_FLOAT_EQ(pin.Animation.MoveUpTime, 0.3f);
    EXPECT_FLOAT_EQ(pin.Animation.MoveDownTime, 0.3f);
    EXPECT_FLOAT_EQ(pin.Animation.CollapseMoveTime, 0.3f);
    EXPECT_FLOAT_EQ(pin.Animation.VerticalOffset, 0.17f);
    EXPECT_FLOAT_EQ(pin.Animation.BounceUpScale, 1.1f);
    EXPECT_FLOAT_EQ(pin.Animation.BounceUpTime, 0.2f);
    EXPECT_FLOAT_EQ(pin.Animation.BounceDownTime, 0.2f);
    EXPECT_EQ(pin.Figure, "none");
    // Unauthored framing is the grid's box: 5 x 2 cells of 0.5 from the pivot (-1.25, 0, -0.5).
    EXPECT_EQ(level.Camera.Bounds.center, pr::Vector3(0, 0, 0));
    // Extents are half sizes: 5 * 0.5 = 2.5 along x gives 1.25, and 2 * 0.5 = 1 along z gives 0.5.
    // Added to the pivot they put the centre on the origin, and the box has no height.
    EXPECT_EQ(level.Camera.Bounds.extents, pr::Vector3(1.25f, 0, 0.5f));
    EXPECT_FLOAT_EQ(level.Camera.FieldOfView, 60.0f);
}

/// A level that must be refused: the valid level changed by a patch (or a whole text), and the
/// path and value one of its errors must name.
struct BadLevel {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* Name;
    // Must apply cleanly to the valid text: a remove or replace of a path that is not there throws
    // in Patched, before the level parser runs. Ignored when WholeText is set.
    const char* Patch;
    // Compared for equality with the error's path. Array indices count from 0 after the patch, so
    // a slot appended to the two authored ones is reported as grid.slots[2].
    const char* Path;
    // Searched for inside the error's value, so a part of it is enough: "e-32" matches a printed
    // 1e-320 without fixing its digits.
    const char* Value;
    // Null in the rows that patch the valid level. It is set where the text is no JSON, or no
    // object, and so cannot come from a patch.
    const char* WholeText = nullptr;
};

// Holds no state. It makes each row of the table a test of its own, so one failing row does not
// hide the others.
class LevelTemplateFileRefuses : public testing::TestWithParam<BadLevel> {};

// A refusal must give no level at all, not a partly filled one, and must say where the fault is in
// a form that a log line can carry.
TEST_P(LevelTemplateFileRefuses, WholeLevelNamingLevelFieldAndValue) {
    const BadLevel& bad = GetParam();
    // The text is built anew for every row, so rows cannot influence each other.
    const std::string text = bad.WholeText != nullptr ? bad.WholeText : Patched(ValidLevelText(), bad.Patch);
    const auto result = ParseLevel(text);
    ASSERT_FALSE(result) << "accepted: " << text;
    EXPECT_FALSE(result.Value.has_value());
    // One change can break several rules, so the test looks for a single error that matches both
    // path and value and leaves the others unchecked.
    const auto named = std::find_if(result.Errors.begin(), result.Errors.end(), [&](const DataError& error) {
        return error.Path == bad.Path && error.Value.find(bad.Value) != std::string::npos;
    });
    // Has to stop the test when nothing matched, since the iterator is dereferenced next.
    ASSERT_NE(named, result.Errors.end())
        << "no error at " << bad.Path << " naming " << bad.Value << "; errors:" << Describe(result.Errors);
    EXPECT_EQ(named->File, kLevelName);
    EXPECT_FALSE(named->Problem.empty());
    // The printed line must hold file, path and value together, so that it is enough on its own to
    // find the fault.
    const std::string line = named->Text();
    for (const std::string_view part : {kLevelName, std::string_view(bad.Path), std::string_view(bad.Value)})
        EXPECT_NE(line.find(part), std::string::npos) << line;
}

// The valid text has pins 0 to 5 named a, m, b, c, d and s, with rope 0 running a-m-b and rope 1
// running c-d. Some rows lean on values they do not patch: a ropeMinLength of 1.5 is wrong against
// the default maximum of 1.0, particle 3 is past the end of a rope with particles 0 to 2, and a
// camera box centred at z 999 with extent 2 reaches 1001. SolutionMovesLockedPin also removes the
// tutorial, which uses the same pin d.
const BadLevel kBadLevels[] = {
    {"NotJson", "", "", "unreadable", R"({"time": 20, "grid": )"},
    {"NotAnObject", "", "", "[1,2]", "[1, 2]"},
    {"MissingRows", R"([{"op": "remove", "path": "/grid/rows"}])", "grid.rows", "missing"},
    {"ZeroRows", R"([{"op": "replace", "path": "/grid/rows", "value": 0}])", "grid.rows", "0"},
    {"FractionalColumns", R"([{"op": "replace", "path": "/grid/columns", "value": 2.5}])", "grid.columns",
     "2.5"},
    {"NegativeCellSize", R"([{"op": "replace", "path": "/grid/cellSize/x", "value": -0.5}])",
     "grid.cellSize.x", "-0.5"},
    {"TimeAsText", R"([{"op": "replace", "path": "/time", "value": "long"}])", "time", "\"long\""},
    {"ZeroTime", R"([{"op": "replace", "path": "/time", "value": 0}])", "time", "0"},
    {"MisspeltMember", R"([{"op": "add", "path": "/grid/colums", "value": 3}])", "grid.colums", "3"},
    {"UnknownSlotFigure", R"([{"op": "replace", "path": "/grid/slots/0/figure", "value": "hexagon"}])",
     "grid.slots[0].figure", "\"hexagon\""},
    {"SlotOutsideGrid", R"([{"op": "replace", "path": "/grid/slots/0/column", "value": 5}])", "grid.slots[0]",
     R"({"column":5,"row":1})"},
    {"SlotDescribedTwice", R"([{"op": "add", "path": "/grid/slots/-", "value": {"column": 3, "row": 1}}])",
     "grid.slots[2]", R"({"column":3,"row":1})"},
    {"BlockedSlotNotMarked", R"([{"op": "add", "path": "/grid/slots/0/blocked", "value": true}])",
     "grid.slots[0].blocked", "true"},
    {"PinOnMissingSlot", R"([{"op": "replace", "path": "/pins/0/slot/column", "value": 9}])", "pins[0].slot",
     R"({"column":9,"row":0})"},
    {"TwoPinsInOneSlot", R"([{"op": "replace", "path": "/pins/1/slot", "value": {"column": 0, "row": 0}}])",
     "pins[1].slot", R"({"column":0,"row":0})"},
    {"PinInLockedSlot", R"([{"op": "replace", "path": "/pins/4/slot", "value": {"column": 3, "row": 0}}])",
     "pins[4].slot", R"({"column":3,"row":0})"},
    {"DuplicatePinId", R"([{"op": "replace", "path": "/pins/1/id", "value": "a"}])", "pins[1].id", "\"a\""},
    {"EmptyPinId", R"([{"op": "replace", "path": "/pins/1/id", "value": ""}])", "pins[1].id", "\"\""},
    {"UnknownPinKind", R"([{"op": "add", "path": "/pins/0/kind", "value": "wobbly"}])", "pins[0].kind",
     "\"wobbly\""},
    {"UnknownPinFigure", R"([{"op": "replace", "path": "/pins/4/figure", "value": "moon"}])",
     "pins[4].figure", "\"moon\""},
    {"StaticPinWithFigure", R"([{"op": "add", "path": "/pins/5/figure", "value": "circle"}])",
     "pins[5].figure", "\"circle\""},
    {"BlockedPinNotMarked", R"([{"op": "add", "path": "/pins/0/blocked", "value": true}])", "pins[0].blocked",
     "true"},
    {"MovablePinOnNoRope",
     R"([{"op": "add", "path": "/pins/-", "value": {"id": "e", "slot": {"column": 4, "row": 0}}}])",
     "pins[6].id", "\"e\""},
    {"MiddlePinWithTwoColliders",
     R"([{"op": "add", "path": "/pins/1/colliders", "value": [{"shape": "sphere", "radius": 0.1},
                                                              {"shape": "sphere", "radius": 0.1}]}])",
     "pins[1].colliders", "2 colliders"},
    {"EndPinWithThreeColliders",
     R"([{"op": "add", "path": "/pins/0/colliders", "value": [{"shape": "sphere", "radius": 0.1},
         {"shape": "sphere", "radius": 0.1}, {"shape": "box", "size": {"x": 0.1, "y": 0.1, "z": 0.1}}]}])",
     "pins[0].colliders", "3 colliders"},
    {"CapsuleWithoutRadius",
     R"([{"op": "add", "path": "/pins/0/colliders", "value": [{"shape": "capsule", "height": 0.4}]}])",
     "pins[0].colliders[0].radius", "missing"},
    {"NegativeMaxSpeed", R"([{"op": "add", "path": "/pins/0/movement", "value": {"maxSpeed": -4}}])",
     "pins[0].movement.maxSpeed", "-4"},
    {"NoRope", R"([{"op": "replace", "path": "/ropes", "value": []}])", "ropes", "[]"},
    {"RopeWithoutElements", R"([{"op": "replace", "path": "/ropes/1/elements", "value": []}])",
     "ropes[1].elements", "[]"},
    {"ElementPinMissing", R"([{"op": "replace", "path": "/ropes/0/elements/1/end", "value": "x"}])",
     "ropes[0].elements[1].end", "\"x\""},
    {"ElementPinsEqual", R"([{"op": "replace", "path": "/ropes/1/elements/0/end", "value": "c"}])",
     "ropes[1].elements[0].end", "\"c\""},
    {"ElementOnStaticPin", R"([{"op": "replace", "path": "/ropes/0/elements/1/end", "value": "s"}])",
     "ropes[0].elements[1].end", "\"s\""},
    {"PinOnTwoRopes", R"([{"op": "replace", "path": "/ropes/1/elements/0/begin", "value": "a"}])",
     "ropes[1].elements[0].begin", "\"a\""},
    {"DisconnectedElement",
     R"([{"op": "add", "path": "/pins/-", "value": {"id": "e", "slot": {"column": 4, "row": 0}}},
         {"op": "add", "path": "/pins/-", "value": {"id": "f", "slot": {"column": 4, "row": 1}}},
         {"op": "add", "path": "/ropes/0/elements/-", "value": {"begin": "e", "end": "f"}}])",
     "ropes[0].elements[2]", R"({"begin":"e","end":"f"})"},
    {"ElementsCloseALoop",
     R"([{"op": "add", "path": "/ropes/0/elements/-", "value": {"begin": "b", "end": "a"}}])",
     "ropes[0].elements", "3 elements"},
    {"PinJoinsThreeElements",
     R"([{"op": "add", "path": "/pins/-", "value": {"id": "e", "slot": {"column": 4, "row": 0}}},
         {"op": "add", "path": "/ropes/0/elements/-", "value": {"begin": "m", "end": "e"}}])",
     "ropes[0].elements[2].begin", "\"m\""},
    {"MinLengthAboveMax", R"([{"op": "add", "path": "/ropes/0/elements/0/ropeMinLength", "value": 1.5}])",
     "ropes[0].elements[0].ropeMinLength", "1.5"},
    {"SingleParticle", R"([{"op": "add", "path": "/ropes/0/elements/0/particleCount", "value": 1}])",
     "ropes[0].elements[0].particleCount", "1"},
    {"AttachmentPastLastParticle",
     R"([{"op": "add", "path": "/ropes/1/elements/0/attachments",
          "value": [{"pin": "c", "particle": 0}, {"pin": "d", "particle": 3}]}])",
     "ropes[1].elements[0].attachments[1].particle", "3"},
    {"AttachmentToForeignPin",
     R"([{"op": "add", "path": "/ropes/1/elements/0/attachments",
          "value": [{"pin": "c", "particle": 0}, {"pin": "a", "particle": -1}]}])",
     "ropes[1].elements[0].attachments[1].pin", "\"a\""},
    {"StateArraysOfDifferentLength",
     R"([{"op": "remove", "path": "/ropes/1/elements/0/ropeSaveData/Velocities/2"}])",
     "ropes[1].elements[0].ropeSaveData.Velocities", "2 entries"},
    {"StateShorterThanParticles",
     R"([{"op": "replace", "path": "/ropes/1/elements/0/particleCount", "value": 4}])",
     "ropes[1].elements[0].ropeSaveData.Positions", "3 entries"},
    {"StateWithoutVelocities", R"([{"op": "remove", "path": "/ropes/1/elements/0/ropeSaveData/Velocities"}])",
     "ropes[1].elements[0].ropeSaveData.Velocities", "missing"},
    {"StateEntryWithoutW", R"([{"op": "remove", "path": "/ropes/1/elements/0/ropeSaveData/Positions/1/w"}])",
     "ropes[1].elements[0].ropeSaveData.Positions[1].w", "missing"},
    {"TutorialPinMissing", R"([{"op": "replace", "path": "/tutorial/pin", "value": "x"}])", "tutorial.pin",
     "\"x\""},
    {"TutorialSlotMissing", R"([{"op": "replace", "path": "/tutorial/slot/row", "value": 5}])",
     "tutorial.slot", R"({"column":3,"row":5})"},
    {"SolutionPinMissing", R"([{"op": "replace", "path": "/solution/0/pin", "value": "x"}])",
     "solution[0].pin", "\"x\""},
    {"SolutionMovesStaticPin", R"([{"op": "replace", "path": "/solution/0/pin", "value": "s"}])",
     "solution[0].pin", "\"s\""},
    {"SolutionMovesLockedPin",
     R"([{"op": "add", "path": "/pins/4/locked", "value": true}, {"op": "remove", "path": "/tutorial"}])",
     "solution[0].pin", "\"d\""},
    {"SolutionSlotMissing", R"([{"op": "replace", "path": "/solution/0/slot/column", "value": -1}])",
     "solution[0].slot", R"({"column":-1,"row":1})"},
    // The float the game keeps is what is checked: 1e-320 is 0 as a float, 4e38 is infinite.
    {"TimeThatIsZeroAsAFloat", R"([{"op": "replace", "path": "/time", "value": 1e-320}])", "time", "e-32"},
    {"CellSizeBeyondFloat", R"([{"op": "replace", "path": "/grid/cellSize/y", "value": 4e38}])",
     "grid.cellSize.y", "4e+38"},
    {"PivotBeyondTheBoardsReach", R"([{"op": "replace", "path": "/grid/gridPivot/z", "value": 3e38}])",
     "grid.gridPivot", "3.0000000"},
    {"GridReachingBeyondTheBoard", R"([{"op": "replace", "path": "/grid/cellSize/x", "value": 3e38}])",
     "grid.cellSize", "x"},
    {"ParticleBeyondTheBoardsReach",
     R"([{"op": "replace", "path": "/ropes/1/elements/0/ropeSaveData/Positions/2/x", "value": 1e9}])",
     "ropes[1].elements[0].ropeSaveData.Positions[2]", "1000000000"},
    {"ParticleFlyingOutOfReach",
     R"([{"op": "replace", "path": "/ropes/1/elements/0/ropeSaveData/Velocities/0/y", "value": -2000}])",
     "ropes[1].elements[0].ropeSaveData.Velocities[0]", "-2000"},
    {"CameraFramingBeyondReach",
     R"([{"op": "add", "path": "/camera", "value": {"bounds": {"center": {"x": 0, "y": 0, "z": 999}, "extents": {"x": 1, "y": 0, "z": 2}}}}])",
     "camera.bounds", "1001"},
    {"FieldOfViewOfAHalfTurn", R"([{"op": "add", "path": "/camera", "value": {"fieldOfView": 180}}])",
     "camera.fieldOfView", "180"},
};

// ValuesIn copies the rows, but the pointers in them go to string literals, which live as long as
// the program.
INSTANTIATE_TEST_SUITE_P(BadLevels, LevelTemplateFileRefuses, testing::ValuesIn(kBadLevels),
                         [](const testing::TestParamInfo<BadLevel>& info) {
                             return std::string(info.param.Name);
                         });

// Texts the parser must never be handed whole: they are refused as unreadable with the reason.
TEST(LevelTemplateFile, TextsBeyondTheParserAreRefusedAsUnreadable) {
    // Kept in a variable because two of the cases are built from this same text: the level
    // followed by more text.
    const std::string valid = ValidLevelText();
    // Each case is a text that a careless reader could accept or choke on. The brackets are
    // balanced, so only their depth of 100,000 is at fault. In the other two a whole valid level
    // comes first, so a reader that stopped at its end would accept them.
    const struct {
        std::string Name;
        // A std::string and not a C string, because one case has a NUL byte in the middle and
        // would be cut short there.
        std::string Text;
        // Only a part of the error's Problem, found by search, so the rest of the wording may
        // change.
        std::string Reason;
    } cases[] = {
        {"NestedFarTooDeep", R"({"time": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 64"},
        {"ValidLevelThenNulAndGarbage", valid + std::string(1, '\0') + "garbage", "NUL byte"},
        {"ValidLevelTwice", valid + valid, "parse error"},
    };
    for (const auto& c : cases) {
        const auto result = ParseLevel(c.Text);
        ASSERT_FALSE(result) << c.Name;
        // Exactly one error: a text that cannot be read must not also bring complaints about
        // missing members.
        ASSERT_EQ(result.Errors.size(), 1u) << c.Name << Describe(result.Errors);
        EXPECT_EQ(result.Errors[0].Value, "unreadable") << c.Name;
        EXPECT_NE(result.Errors[0].Problem.find(c.Reason), std::string::npos)
            << c.Name << ": " << result.Errors[0].Problem;
    }
}

TEST(LevelTemplateFile, MissingFileIsRefusedAndLogged) {
    // Loaded before the capture starts, so that the captured log belongs to the load of the
    // missing level.
    const FigureCatalog figures = level_tests::ShippedFigures();
    pr::LogCapture log;
    // The path is relative to the resources folder. A missing file comes back as a result with an
    // error, in the same shape as a bad level, and is also logged.
    const auto missing =
        LevelTemplateFile::Load(level_tests::ShippedResources(), "levels/no_such_level.json", figures);
    ASSERT_FALSE(missing);
    ASSERT_EQ(missing.Errors.size(), 1u);
    EXPECT_EQ(missing.Errors[0].File, "levels/no_such_level.json");
    EXPECT_TRUE(log.Contains("levels/no_such_level.json", pr::LogLevel::Error));
}

} // namespace
