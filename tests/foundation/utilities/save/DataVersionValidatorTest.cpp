/*
 * Checks how saved JSON text is moved from one version to another by a chain of converters chosen
 * through its SaveKey. The converters used here change no real data; they append a mark to a
 * "Steps" member, so the resulting text shows which steps ran and in what order. Convert is tested
 * directly, upwards and downwards, and then through CheckVersionAndGetConvertedJson, which decides
 * from the stored version whether to convert. Chains that cannot reach the target must log an
 * error and return the text as far as it got.
 */
#include "foundation/utilities/save/DataVersionValidator.h"
#include "foundation/utilities/save/VersionConverterReactiveBase.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Renames the member "From" + n to "To" + n on upgrade and marks each step it ran.
class StepConverter final : public VersionConverterReactiveBase {
public:
    StepConverter(std::optional<std::string> from, std::string to)
        : VersionConverterReactiveBase(std::move(from), std::move(to)) {}

protected:
    void UpgradeProperties(Json& object) const override {
        // The default covers the first step, when "Steps" does not exist yet. An upgrade adds "+"
        // and the version it leads to, so two steps from 1.0 give "+1.1+1.2".
        object["Steps"] = object.value("Steps", std::string()) + "+" + ToVersion();
    }
    void DowngradeProperties(Json& object) const override {
        // A downgrade runs the same converter backwards, so it adds "-" and the version it returns
        // to; "none" stands for a record without a version.
        object["Steps"] = object.value("Steps", std::string()) + "-" + FromVersion().value_or("none");
    }
};

DataVersionValidator::ConverterList
Chain(std::initializer_list<std::pair<std::optional<std::string>, std::string>> steps) {
    DataVersionValidator::ConverterList list;
    for (const auto& [from, to] : steps)
        list.push_back(std::make_unique<StepConverter>(from, to));
    return list;
}

DataVersionValidator MakeValidator() {
    // "Record" is a straight chain from no version to 1.2. "Loop" leads from 0.1 to 0.2 and back,
    // so it never reaches any other version.
    DataVersionValidator::ConverterMap map;
    map["Record"] = Chain({{std::nullopt, "1.0"}, {"1.0", "1.1"}, {"1.1", "1.2"}});
    map["Loop"] = Chain({{"0.1", "0.2"}, {"0.2", "0.1"}});
    return DataVersionValidator(std::move(map));
}

TEST(DataVersionValidator, WalksTheChainFromTheStoredVersionToTheTarget) {
    auto validator = MakeValidator();
    // "Steps" stands before "Version" here because the record had no version, and the member is
    // added after the first step has run. In the next two cases "Version" is already there and
    // keeps its place.
    EXPECT_EQ(validator.Convert(R"({"SaveKey":"Record"})", "1.2", true),
              R"({"SaveKey":"Record","Steps":"+1.0+1.1+1.2","Version":"1.2"})");
    EXPECT_EQ(validator.Convert(R"({"SaveKey":"Record","Version":"1.1"})", "1.2", true),
              R"({"SaveKey":"Record","Version":"1.2","Steps":"+1.2"})");
    // Going down, the converter is found by the version it leads to: from 1.2 the step 1.1 to 1.2
    // is undone first, then 1.0 to 1.1.
    EXPECT_EQ(validator.Convert(R"({"SaveKey":"Record","Version":"1.2"})", "1.0", false),
              R"({"SaveKey":"Record","Version":"1.0","Steps":"-1.1-1.0"})");
}

TEST(DataVersionValidator, MissingConvertersLeaveTheTextAsConvertedSoFar) {
    auto validator = MakeValidator();
    pr::LogCapture log;
    // The last argument only names the record in the error message; it is not used in place of the
    // missing SaveKey to find converters.
    EXPECT_EQ(validator.Convert(R"({"Coins":1})", "1.0", true, "SaveDataCoins"), R"({"Coins":1})");
    EXPECT_TRUE(
        log.Contains("There is No Converters for the record SaveDataCoins, which has no SaveKey member",
                     pr::LogLevel::Error));
    EXPECT_EQ(validator.Convert(R"({"Coins":1})", "1.0", true), R"({"Coins":1})");
    EXPECT_TRUE(
        log.Contains("There is No Converters for a record without a SaveKey member", pr::LogLevel::Error));
    EXPECT_EQ(validator.Convert(R"({"SaveKey":"Other"})", "1.0", true), R"({"SaveKey":"Other"})");
    EXPECT_TRUE(log.Contains("There is No Converters for Other", pr::LogLevel::Error));

    // Cleared so that the check below can only be met by the error of the next conversion, not by
    // one logged above.
    log.Clear();
    EXPECT_EQ(validator.Convert(R"({"SaveKey":"Record","Version":"3.0"})", "1.0", false),
              R"({"SaveKey":"Record","Version":"3.0"})");
    EXPECT_TRUE(log.Contains("Record", pr::LogLevel::Error));
}

// Two steps bring the record back to 0.1 while the target is 1.0. The conversion must stop there
// and log an error, and the marks of both steps stay in the text.
TEST(DataVersionValidator, ConverterCycleEndsInsteadOfLoopingForever) {
    auto validator = MakeValidator();
    pr::LogCapture log;
    const auto text = validator.Convert(R"({"SaveKey":"Loop","Version":"0.1"})", "1.0", true);
    EXPECT_EQ(text, R"({"SaveKey":"Loop","Version":"0.1","Steps":"+0.2+0.1"})");
    EXPECT_TRUE(log.Contains("Loop", pr::LogLevel::Error));
}

struct CheckCase {
    const char* stored;
    bool converted;
    const char* steps; // what the chain did, as StepConverter marks it
};

class DataVersionValidatorCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(DataVersionValidatorCheck, DecidesByTheStoredVersion) {
    auto validator = MakeValidator();
    pr::LogCapture log;
    const auto result = validator.CheckVersionAndGetConvertedJson("1.0", GetParam().stored);
    EXPECT_EQ(result.IsConverted, GetParam().converted);
    const auto object = nlohmann::ordered_json::parse(result.Json);
    // A text that no converter touched has no "Steps" member; the default makes that equal to the
    // empty string in the table.
    EXPECT_EQ(object.value("Steps", std::string()), GetParam().steps);
}

// The target is 1.0 throughout. A missing version and a null one both start at the first
// converter, and 1.1 is newer, so it is taken down. IsConverted says that a conversion was called
// for, not that a step ran: 2.0 gives true with no steps, as no converter leads from it.
INSTANTIATE_TEST_SUITE_P(Table, DataVersionValidatorCheck,
                         testing::Values(CheckCase{R"({"SaveKey":"Record","Version":"1.0"})", false, ""},
                                         CheckCase{R"({"SaveKey":"Record"})", true, "+1.0"},
                                         CheckCase{R"({"SaveKey":"Record","Version":null})", true, "+1.0"},
                                         // An empty version is converted, but no converter leads from it.
                                         CheckCase{R"({"SaveKey":"Record","Version":""})", true, ""},
                                         CheckCase{R"({"SaveKey":"Record","Version":"1.1"})", true, "-1.0"},
                                         CheckCase{R"({"SaveKey":"Record","Version":"2.0"})", true, ""},
                                         CheckCase{R"({"SaveKey":"Record","Version":"abc"})", true, ""}));

// "abc" fails twice: first as a number, then because no converter starts from it. The order is
// checked by index, so the list must hold exactly these two entries.
TEST(DataVersionValidator, UnreadableVersionLogsTheParseErrorThenTheConversionError) {
    auto validator = MakeValidator();
    pr::LogCapture log;
    validator.CheckVersionAndGetConvertedJson("1.0", R"({"SaveKey":"Record","Version":"abc"})");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "<color=#e34234>int.TryParse Error</color>");
    EXPECT_NE(entries[1].text.find("Record"), std::string::npos);
}

} // namespace
