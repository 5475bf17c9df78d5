/*
 * Checks how a scripted scenario is read. A single bad entry is logged and replaced by a fallback,
 * while a file that is missing or holds no JSON object is refused as a whole with an error text.
 */
#include "platform/clients/common/Scenario.h"

#include "platform/log/LogCapture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using pr::clients::Outcome;
using pr::clients::Scenario;

TEST(Scenario, OutcomesAreReadAsWordsOrObjectsAndAnUnreadableOneFallsBack) {
    pr::LogCapture log;
    const Scenario scenario(
        nlohmann::json{{"consent",
                        {{"infoUpdate", "never"},
                         {"loadForm", {{"outcome", "failure"}, {"code", 3}, {"delaySeconds", 1.5}}},
                         {"showForm", "sometimes"},
                         {"answer", 7}}}});
    EXPECT_EQ(scenario.OutcomeOf("consent", "infoUpdate").kind, Outcome::Kind::Never);
    const Outcome load = scenario.OutcomeOf("consent", "loadForm");
    EXPECT_EQ(load.kind, Outcome::Kind::Failure);
    EXPECT_EQ(load.code, 3);
    EXPECT_DOUBLE_EQ(load.delaySeconds, 1.5);
    // The object gives no message, so this is the default text for a failure.
    EXPECT_EQ(load.message, "scripted failure");
    // The word is unknown and the call names no fallback, so the outcome is success.
    EXPECT_TRUE(scenario.OutcomeOf("consent", "showForm").Succeeds());
    EXPECT_TRUE(log.Contains("scenario: consent.showForm is not an outcome"));
    // A number is not converted to text; the caller's fallback is returned instead.
    EXPECT_EQ(scenario.Text("consent", "answer", "accept"), "accept");
    EXPECT_TRUE(log.Contains("scenario: consent.answer should be a text, not 7"));
    EXPECT_DOUBLE_EQ(scenario.OutcomeOf("remote_config", "fetch", Outcome::Succeed(0.1)).delaySeconds, 0.1)
        << "a client the file leaves out answers as without a scenario";
}

TEST(Scenario, AFileThatIsNoObjectIsRefusedWithItsReason) {
    pr::test::TempDir folder;
    const auto file = folder.Path() / "scenario.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load opens it.
    std::ofstream(file) << "[1, 2]";
    std::string error;
    EXPECT_FALSE(Scenario::Load(file, error));
    EXPECT_NE(error.find("is no JSON object"), std::string::npos) << error;
    EXPECT_FALSE(Scenario::Load(folder.Path() / "missing.json", error));
    // The string still held the first reason, so finding this one shows that Load wrote to it
    // again.
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

} // namespace
