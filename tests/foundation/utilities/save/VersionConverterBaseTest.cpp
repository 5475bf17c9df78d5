/*
 * Runs a small converter through Convert in both directions and compares the whole resulting text,
 * so the order of the keys and the stamped version are checked along with the values. The third
 * argument picks the direction: true upgrades, false downgrades.
 */
#include "foundation/utilities/save/VersionConverterReactiveBase.h"

#include <gtest/gtest.h>

namespace {

// Exercises the tools of the converter base the way a converter of an older form would.
class RenamingConverter final : public VersionConverterReactiveBase {
public:
    RenamingConverter() : VersionConverterReactiveBase("1.0", "1.1") {}

protected:
    void UpgradeProperties(Json& object) const override {
        ChangeKey(object, "Old", "New");
        ChangeReactiveValue(object, "Score", 5);
        // "Added" is missing from the input, so this call has to create it, wrapped as
        // {"Value":true}; ChangeValue writes the bare "x".
        ChangeReactiveValue(object, "Added", true);
        ChangeValue(object, "Plain", "x");
    }
    void DowngradeProperties(Json& object) const override { ChangeKey(object, "New", "Old"); }
};

TEST(VersionConverterBase, ToolsEditTheRecordAndTheStepStampsItsVersion) {
    RenamingConverter converter;
    // The renamed key keeps its place after "A", while new keys land behind "Version".
    EXPECT_EQ(
        converter.Convert(R"({"A":1,"Old":{"Value":2},"Score":{"Value":1},"Version":"1.0"})", "1.1", true),
        R"({"A":1,"New":{"Value":2},"Score":{"Value":5},"Version":"1.1","Added":{"Value":true},"Plain":"x"})");
    EXPECT_EQ(converter.Convert(R"({"New":{"Value":2},"Z":0,"Version":"1.1"})", "1.0", false),
              R"({"Old":{"Value":2},"Z":0,"Version":"1.0"})");
}

TEST(VersionConverterBase, TextThatIsNotARecordIsReturnedUnchanged) {
    RenamingConverter converter;
    EXPECT_EQ(converter.Convert("not json", "1.1", true), "not json");
}

} // namespace
