/*
 * Checks that colour scheme settings are read from JSON into materials and figures, and that a bad
 * file is refused with an error naming the file, the field and the value. The shipped settings are
 * loaded once as a whole. The other tests read one small valid text, and each refusal case changes
 * a single spot in it through a JSON Patch.
 */
#include "gameplay/levels/ColorSchemesSettingsReader.h"

#include "gameplay/levels/FigureCatalog.h"
#include "tests/gameplay/levels/TestLevels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr std::string_view kFileName = "color_schemes.json";

// The refusal cases address entries by position, so the order matters: figure 0 is "none" and
// figure 1 is "circle". Moving or renaming an entry here breaks the patches and the expected paths
// below.
std::string ValidSettingsText() {
    return R"({
  "RopeColorSchemes": [
    {"RopeMaterial": {"Name": "rope_red", "Color": "#E53935"}, "PinMaterial": {"Name": "pin_red", "Color": "#B71C1C80"}}
  ],
  "GameElementsFigures": [
    {"FigureId": 0, "Name": "none",
     "PinData": {"UsualMesh": "pin_none", "LockedMesh": "pin_none_locked"},
     "SlotData": {"Available": "slot_none", "StartPinHighlight": "slot_none_start", "Locked": "slot_none_locked",
                  "Selected": "slot_none_selected", "SelectedWhenBlocked": "slot_none_selected_blocked"}},
    {"FigureId": 2, "Name": "circle",
     "PinData": {"UsualMesh": "pin_circle", "LockedMesh": "pin_circle_locked"},
     "SlotData": {"Available": "slot_circle", "StartPinHighlight": "slot_circle_start", "Locked": "slot_circle_locked",
                  "Selected": "slot_circle_selected", "SelectedWhenBlocked": "slot_circle_selected_blocked"}}
  ]
})";
}

TEST(ColorSchemesSettingsReader, ShippedSchemesLoadWithTheirFigures) {
    const auto result = ColorSchemesSettingsReader::Load(level_tests::ShippedResources());
    // The error list is checked first, because reading element 0 of an empty list would be
    // undefined behaviour in the failure message itself.
    ASSERT_TRUE(result) << (result.Errors.empty() ? "" : result.Errors[0].Text());
    EXPECT_FALSE(result.Value->RopeColorSchemes.empty());
    const FigureCatalog figures(result.Value->GameElementsFigures);
    EXPECT_EQ(figures.FigureIdOf("none"), 0);
    EXPECT_FALSE(figures.Contains("hexagon"));
}

TEST(ColorSchemesSettingsReader, ReadsMaterialsAndFigures) {
    const auto result = ColorSchemesSettingsReader::Read(ValidSettingsText(), kFileName);
    ASSERT_TRUE(result) << (result.Errors.empty() ? "" : result.Errors[0].Text());
    const RopeColorSchemeData& scheme = result.Value->RopeColorSchemes.at(0);
    EXPECT_EQ(scheme.RopeMaterial.Name, "rope_red");
    // Colours may have six or eight digits. #E53935 gives the bytes E5, 39 and 35, while #B71C1C80
    // carries 80 as a fourth byte.
    EXPECT_EQ(scheme.RopeMaterial.Color, pr::Color::FromBytes(0xE5, 0x39, 0x35));
    EXPECT_EQ(scheme.PinMaterial.Color, pr::Color::FromBytes(0xB7, 0x1C, 0x1C, 0x80));
    const GameElementsFigureData& circle = result.Value->GameElementsFigures.at(1);
    // The circle is at position 1 but has id 2, which shows that ids come from the file and not
    // from the order of entries.
    EXPECT_EQ(circle.FigureId, 2);
    EXPECT_EQ(circle.PinData.LockedMesh, "pin_circle_locked");
    EXPECT_EQ(circle.SlotData.SelectedWhenBlocked, "slot_circle_selected_blocked");
    EXPECT_EQ(FigureCatalog(result.Value->GameElementsFigures).FigureIdOf("circle"), 2);
}

// Patch uses slash-separated JSON Patch paths, while Path is written as the reader reports it:
// /RopeColorSchemes/0/RopeMaterial/Color becomes RopeColorSchemes[0].RopeMaterial.Color. Value
// need only be part of the value in the error.
struct BadSettings {
    const char* Name;
    const char* Patch;
    const char* Path;
    const char* Value;
};

class ColorSchemesSettingsReaderRefuses : public testing::TestWithParam<BadSettings> {};

TEST_P(ColorSchemesSettingsReaderRefuses, WholeFileNamingFieldAndValue) {
    const BadSettings& bad = GetParam();
    const auto result =
        ColorSchemesSettingsReader::Read(level_tests::Patched(ValidSettingsText(), bad.Patch), kFileName);
    ASSERT_FALSE(result);
    // One error has to match in file, path and value together. Further errors are allowed, since
    // one bad field may lead to others.
    const auto named = std::find_if(result.Errors.begin(), result.Errors.end(), [&](const DataError& error) {
        return error.File == kFileName && error.Path == bad.Path &&
               error.Value.find(bad.Value) != std::string::npos;
    });
    // Collects the reported errors so that a failed case shows what the reader said instead.
    std::string errors;
    for (const DataError& error : result.Errors)
        errors += "\n  " + error.Text();
    EXPECT_NE(named, result.Errors.end()) << "no error at " << bad.Path << " naming " << bad.Value << errors;
}

// String values are expected with their JSON quotes, and an absent field is reported as "missing".
// Duplicates are blamed on the later entry: when the circle at position 1 takes id 0, the error is
// at GameElementsFigures[1]. Figure id 0 is reserved for the name "none", so "blank" in its place
// is refused.
const BadSettings kBadSettings[] = {
    {"NoRopeScheme", R"([{"op": "replace", "path": "/RopeColorSchemes", "value": []}])", "RopeColorSchemes",
     "[]"},
    {"MissingRopeSchemes", R"([{"op": "remove", "path": "/RopeColorSchemes"}])", "RopeColorSchemes",
     "missing"},
    {"ColourNotHex",
     R"([{"op": "replace", "path": "/RopeColorSchemes/0/RopeMaterial/Color", "value": "#E5393"}])",
     "RopeColorSchemes[0].RopeMaterial.Color", "\"#E5393\""},
    {"MaterialWithoutName", R"([{"op": "remove", "path": "/RopeColorSchemes/0/PinMaterial/Name"}])",
     "RopeColorSchemes[0].PinMaterial.Name", "missing"},
    {"SlotMeshMissing", R"([{"op": "remove", "path": "/GameElementsFigures/1/SlotData/Locked"}])",
     "GameElementsFigures[1].SlotData.Locked", "missing"},
    {"NegativeFigureId", R"([{"op": "replace", "path": "/GameElementsFigures/1/FigureId", "value": -1}])",
     "GameElementsFigures[1].FigureId", "-1"},
    {"SameFigureIdTwice", R"([{"op": "replace", "path": "/GameElementsFigures/1/FigureId", "value": 0}])",
     "GameElementsFigures[1].FigureId", "0"},
    {"SameFigureNameTwice", R"([{"op": "replace", "path": "/GameElementsFigures/1/Name", "value": "none"}])",
     "GameElementsFigures[1].Name", "\"none\""},
    {"FigureZeroNotNone", R"([{"op": "replace", "path": "/GameElementsFigures/0/Name", "value": "blank"}])",
     "GameElementsFigures[0].Name", "\"blank\""},
    {"UnknownMember", R"([{"op": "add", "path": "/GameElementsFigures/1/Colour", "value": "red"}])",
     "GameElementsFigures[1].Colour", "\"red\""},
};

INSTANTIATE_TEST_SUITE_P(BadSettings, ColorSchemesSettingsReaderRefuses, testing::ValuesIn(kBadSettings),
                         [](const testing::TestParamInfo<BadSettings>& info) {
                             // GoogleTest builds the test name from this, so each case name must
                             // be unique and made of letters, digits or underscores.
                             return std::string(info.param.Name);
                         });

} // namespace
