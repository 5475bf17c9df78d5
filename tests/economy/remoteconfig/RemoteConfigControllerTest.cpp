/*
 * Checks that the controller answers requests for a level set and overrides prices in the loaded
 * economy. Requests arrive as messages and are answered through the callback they carry; the
 * overrides are applied by a direct call to ProcessEconomicsAppReady, which has an effect only
 * once the economy is started.
 */
#include "economy/remoteconfig/RemoteConfigController.h"

#include "economy/app/EconomicsApp.h"
#include "economy/boosters/BoostersService.h"
#include "economy/lives/LivesService.h"
#include "foundation/messages/MessageExt.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

namespace economy_test {
namespace {

class RemoteConfigControllerTest : public EconomyFixture {
protected:
    std::int32_t BoosterCost(const std::string& id) {
        return Service<BoostersService>().GetBoosterConfig(id)->CostInCoins;
    }
    RemoteConfigController controller;
};

TEST_F(RemoteConfigControllerTest, EveryLevelSetRequestIsAnsweredWithTheAdFlowSet) {
    std::vector<std::string> answers;
    for (int i = 0; i < 2; ++i) {
        RequestRemoteConfigForLevelsMessage request;
        // The callback captures a local by reference, so the test relies on the answer arriving
        // before the dispatch returns.
        request.ApplyConfigValuesCallback = [&](std::string name) { answers.push_back(std::move(name)); };
        MessageExt::DispatchMessage(request);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"ad_flow", "ad_flow"}));
}

TEST_F(RemoteConfigControllerTest, TheLoadedServicesUseTheOverriddenValues) {
    EconomicsConfig config = AuthoredConfig();
    BoosterEntryConfig other;
    other.BoosterId = "magnet";
    other.CostInCoins = 77;
    config.Boosters.BoostersList.push_back(other);
    // Differs from the 900 expected below, so the check cannot pass on the configured value alone.
    config.Lives.RefillCostInCoins = 5;
    ASSERT_TRUE(StartEconomy(config));
    ASSERT_EQ(BoosterCost("shuffle"), config.Boosters.BoostersList[1].CostInCoins);

    controller.ProcessEconomicsAppReady();
    EXPECT_EQ(Service<LivesService>().Config().RefillCostInCoins, 900);
    EXPECT_EQ(BoosterCost("cut_rope"), 1200);
    EXPECT_EQ(BoosterCost("shuffle"), 850);
    EXPECT_EQ(BoosterCost("freeze_time"), 1200);
    // A booster the overrides do not name keeps its configured cost.
    EXPECT_EQ(BoosterCost("magnet"), 77);

    // One configuration in memory: a value changed after load is the value the services read.
    Economics().Config().Lives.RefillCostInCoins = 321;
    EXPECT_EQ(Service<LivesService>().Config().RefillCostInCoins, 321);
}

TEST_F(RemoteConfigControllerTest, WithoutALoadedEconomyNothingChanges) {
    controller.ProcessEconomicsAppReady();
    // Starting afterwards must give the authored cost: the earlier call neither fails nor is
    // remembered and applied late.
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(Service<LivesService>().Config().RefillCostInCoins, AuthoredConfig().Lives.RefillCostInCoins);
}

} // namespace
} // namespace economy_test
