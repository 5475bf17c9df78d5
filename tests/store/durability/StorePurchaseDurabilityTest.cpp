// Kills a process in the middle of a purchase, after its grant is saved and before the store is told,
// and checks that the next runs grant it neither again nor never, and confirm it.

#include "platform/clients/billing/BillingClient.h"
#include "platform/json/JsonInput.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// Reads the pipe to its end before waiting, so a child that prints a lot cannot block on a full
// pipe. Only the last line is kept, and a run that prints nothing yields no value, which equals no
// expected text.
std::optional<std::string> RunToEnd(const pr::test::TempDir& data, const std::string& mode) {
    pr::test::ChildProcess program(
        {STORE_PURCHASER_PATH, data.Path().string(), pr::test::SourceConfigDir().string(), mode});
    std::optional<std::string> last;
    while (auto line = program.ReadLine())
        last = line;
    EXPECT_EQ(program.Wait(), 0) << mode;
    return last;
}

// A file that does not parse or has no "pending" array counts as 0, so a 0 means little unless an
// earlier call has seen the purchase there.
size_t PendingPurchases(const pr::test::TempDir& data) {
    std::ifstream in(data.Path() / pr::clients::BillingClient::kPurchasesFile);
    std::stringstream text;
    text << in.rdbuf();
    auto read = pr::JsonInput::Parse(text.str());
    return read.Value && (*read.Value)["pending"].is_array() ? (*read.Value)["pending"].size() : 0;
}

// The pair holds the program's mode and the word it prints when it stops.
class StorePurchaseDurability : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(StorePurchaseDurability, APurchaseKilledBeforeItsConfirmationIsGrantedOnceAcrossTheRestart) {
    const auto& [mode, announcement] = GetParam();
    pr::test::TempDir data;
    {
        pr::test::ChildProcess buyer(
            {STORE_PURCHASER_PATH, data.Path().string(), pr::test::SourceConfigDir().string(), mode});
        ASSERT_EQ(buyer.ReadLine(), "READY");
        ASSERT_EQ(buyer.ReadLine(), announcement + " 500");
        buyer.KillAndWait();
    }
    // The child is dead by now, so the file shows just what it had written before the kill.
    ASSERT_EQ(PendingPurchases(data), 1u) << "paid, not confirmed";
    EXPECT_EQ(RunToEnd(data, "check"), "COINS 500");
    EXPECT_EQ(PendingPurchases(data), 0u) << "confirmed by the next run";
    // This run starts with nothing pending; a repeated grant would show as a balance above 500.
    EXPECT_EQ(RunToEnd(data, "check"), "COINS 500");
}

// The modes contain hyphens, which GoogleTest does not accept in test names, so they are mapped to
// words.
INSTANTIATE_TEST_SUITE_P(Moments, StorePurchaseDurability,
                         testing::Values(std::pair{"stop-at-grant", "GRANTED"},
                                         std::pair{"stop-at-report", "REPORTED"}),
                         [](const auto& info) {
                             return info.param.first == "stop-at-grant" ? "WhileGranting"
                                                                        : "AfterTheGrantIsSaved";
                         });

} // namespace
