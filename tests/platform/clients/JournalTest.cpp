/*
 * Checks that a journal writes a call as one JSON line with its sensitive values masked, and that
 * it still records calls when its folder cannot be created.
 */
#include "platform/clients/common/Journal.h"

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using pr::clients::Journal;

TEST(Journal, SecretsAndIdentifiersOfAPersonAreMaskedAtAnyDepth) {
    pr::test::TempDir data;
    Journal journal(data.Path(), "ads");
    // Sensitive keys sit at the top level, in an object within an array and in a nested object, so
    // masking has to descend into both. A filled value becomes "set" and an empty one "not set".
    journal.Write("initialize", {{"sdkKey", "sample-sdk-key"},
                                 {"units", {{{"unit", "sample-banner"}, {"adMobAppId", ""}}}},
                                 {"consent", {{"tcString", "CQ..."}, {"gdprApplies", 1}}},
                                 {"placement", "win_get_x_coins"}});
    // The journal is still open here, so Write must have brought the line to the file before
    // returning.
    std::ifstream in(data.Path() / "ads.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.find("sample-sdk-key"), std::string::npos) << line;
    EXPECT_EQ(line.find("CQ..."), std::string::npos) << line;
    EXPECT_NE(line.find(R"("sdkKey":"set")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("adMobAppId":"not set")"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("placement":"win_get_x_coins")"), std::string::npos) << "plain arguments stay";
    EXPECT_NE(line.find(R"("call":"initialize")"), std::string::npos);
    EXPECT_EQ(journal.Lines().size(), 1u);
}

TEST(Journal, AFolderThatCannotBeMadeKeepsTheJournalInMemory) {
    // Linux lets nobody create folders under /proc, not even root.
    Journal journal("/proc/pinropes-cannot-be-made", "consent");
    journal.Write("reset");
    EXPECT_TRUE(journal.File().empty());
    EXPECT_EQ(journal.Lines().size(), 1u);
}

} // namespace
