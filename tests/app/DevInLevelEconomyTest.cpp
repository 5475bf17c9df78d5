#include "app/DevInLevelEconomy.h"

#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/BoosterId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Records the booster requests and stock updates the stand-in sends.
class SentMessages : public IMessageHandler<MessageUseBoosterRequest>,
                     public IMessageHandler<MessageBoosterCountUpdated> {
public:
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

    std::vector<std::string> log;
};

const std::string kCut(BoosterId::BoosterCut);

class DevInLevelEconomyTest : public ::testing::Test {
protected:
    void Respond(const std::string& id, bool used) {
        MessageUseBoosterResponse response;
        response.BoosterId = id;
        response.IsUsed = used;
        MessageExt::DispatchMessage(response);
    }

    int levelNumber = 1;
    SentMessages sent;
    DevInLevelEconomy economy{nullptr, [this] { return levelNumber; }};
};

TEST_F(DevInLevelEconomyTest, ANewPlayerHasTheStartingStockOfEveryBoosterFromItsLevelOn) {
    ASSERT_EQ(economy.BoostersList().size(), 3u);
    for (const BoosterEntryConfig& booster : economy.BoostersList()) {
        EXPECT_EQ(economy.GetBoosterCount(booster.BoosterId), DevInLevelEconomy::StartingStock);
        levelNumber = DevInLevelEconomy::FirstBoosterLevel - 1;
        EXPECT_FALSE(economy.IsBoosterAvailable(booster)) << booster.BoosterId;
        levelNumber = DevInLevelEconomy::FirstBoosterLevel;
        EXPECT_TRUE(economy.IsBoosterAvailable(booster)) << booster.BoosterId;
    }
    EXPECT_EQ(economy.GetBoosterCount("unknown"), 0);
}

TEST_F(DevInLevelEconomyTest, OnlyAUsedResponseTakesOneAndTheLastOneEndsTheRequests) {
    economy.RequestUseBooster(kCut);
    Respond(kCut, false);
    EXPECT_EQ(economy.GetBoosterCount(kCut), DevInLevelEconomy::StartingStock);
    for (int i = 0; i < DevInLevelEconomy::StartingStock; ++i)
        Respond(kCut, true);
    Respond(kCut, true); // a response without stock takes nothing more
    economy.RequestUseBooster(kCut);

    EXPECT_EQ(economy.GetBoosterCount(kCut), 0);
    EXPECT_EQ(sent.log, (std::vector<std::string>{"use " + kCut, "count " + kCut + " 2",
                                                  "count " + kCut + " 1", "count " + kCut + " 0"}));
}

} // namespace
