#include "app/DevInLevelEconomy.h"

#include "economy/boosters/BoostersService.h"
#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/BoosterId.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Records the booster requests and stock updates the stand-in sends.
class SentMessages : public IMessageHandler<MessageUseBoosterRequest>,
                     public IMessageHandler<MessageBoosterCountUpdated> {
public:
    // Each message type is registered on its own, and the destructor takes back both, so that no
    // handler refers to a destroyed recorder.
    SentMessages() {
        MessageExt::RegisterHandler<MessageUseBoosterRequest>(*this);
        MessageExt::RegisterHandler<MessageBoosterCountUpdated>(*this);
    }
    ~SentMessages() override {
        MessageExt::UnRegisterHandler<MessageUseBoosterRequest>(*this);
        MessageExt::UnRegisterHandler<MessageBoosterCountUpdated>(*this);
    }
    void Handle(MessageUseBoosterRequest& message) override { log.push_back("use " + message.BoosterId); }
    void Handle(MessageBoosterCountUpdated& message) override {
        log.push_back("count " + message.BoosterId + " " + std::to_string(message.Count));
    }

    // Both kinds of message share one list, so a comparison also checks their order.
    std::vector<std::string> log;
};

const std::string kCut(BoosterId::BoosterCut);
constexpr int StartingStock = 3;
constexpr int FirstBoosterLevel = 4;

class DevInLevelEconomyTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartEconomy()); }
    // Answers in place of the gameplay code; it can be called without a request before it.
    void Respond(const std::string& id, bool used) {
        MessageUseBoosterResponse response;
        response.BoosterId = id;
        response.IsUsed = used;
        MessageExt::DispatchMessage(response);
    }

    int levelNumber = 1;
    SentMessages sent;
    DevInLevelEconomy economy{[this] { return levelNumber; }};
};

TEST_F(DevInLevelEconomyTest, TheBarShowsTheBoosterServiceStockFromEachBoostersLevelOn) {
    ASSERT_EQ(economy.BoostersList().size(), 3u);
    for (const BoosterEntryConfig& booster : economy.BoostersList()) {
        EXPECT_EQ(economy.GetBoosterCount(booster.BoosterId), StartingStock);
        // Level 3 is the last one without boosters and level 4 the first with them, so both sides
        // of the limit are checked.
        levelNumber = FirstBoosterLevel - 1;
        EXPECT_FALSE(economy.IsBoosterAvailable(booster)) << booster.BoosterId;
        levelNumber = FirstBoosterLevel;
        EXPECT_TRUE(economy.IsBoosterAvailable(booster)) << booster.BoosterId;
    }
    EXPECT_EQ(economy.GetBoosterCount("unknown"), 0);
}

TEST_F(DevInLevelEconomyTest, OnlyAUsedResponseTakesOneFromTheSavedStockAndTheLastOneEndsTheRequests) {
    economy.RequestUseBooster(kCut);
    // An unused response leaves the stock at 3 and sends no count, which is why the log below goes
    // from the request straight to 2.
    Respond(kCut, false);
    EXPECT_EQ(economy.GetBoosterCount(kCut), StartingStock);
    for (int i = 0; i < StartingStock; ++i)
        Respond(kCut, true);
    Respond(kCut, true); // a response without stock takes nothing more
    economy.RequestUseBooster(kCut);

    EXPECT_EQ(Service<BoostersService>().GetBoosterCount(kCut), 0);
    // The log has a single "use" line, as the second request comes at stock 0 and sends nothing.
    // The fourth used response adds no count line either.
    EXPECT_EQ(sent.log, (std::vector<std::string>{"use " + kCut, "count " + kCut + " 2",
                                                  "count " + kCut + " 1", "count " + kCut + " 0"}));
    EXPECT_NE(Stored("SaveDataBoosters").find(R"("cut_rope":0)"), std::string::npos);
}

TEST_F(DevInLevelEconomyTest, WithoutTheEconomyTheBarIsEmpty) {
    StopEconomy();
    EXPECT_TRUE(economy.BoostersList().empty());
    EXPECT_EQ(economy.GetBoosterCount(kCut), 0);
    Respond(kCut, true);
    EXPECT_TRUE(sent.log.empty());
}

} // namespace
