/*
 * Runs the real store on a fixture and checks when each offer place hands out a product, what it
 * saves and which analytics events it sends. A test adjusts the config, sets the clock or stored
 * text where it matters, calls Start, and then asks a place for an offer as the game would. Asking
 * changes state: it can count a popup, move the pool index or start a cooldown, so the order and
 * number of calls are part of each test.
 */
#include "store/offers/OffersController.h"

#include "economy/progress/ProgressLevelService.h"
#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/save/SaveLoadService.h"
#include "store/StoreService.h"
#include "store/offers/SaveDataOffers.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace store_test {
namespace {

constexpr const char* OfferLose = "com.pinropes.offer_lose";
constexpr const char* CoinsSmall = "com.pinropes.coins_small";
constexpr const char* CoinsLarge = "com.pinropes.coins_large";
constexpr const char* OfferDaily = "com.pinropes.offer_daily";

/// Offers active from level 1, with the authored products.
class OffersTest : public StoreFixture {
protected:
    // Opens the five offer places from level 1 and without cooldown, so a test turns on only the
    // limits it is about. RequiredShowPopupCount keeps its authored value. The casts to the common
    // base let differently typed configs share one list.
    static EconomicsConfig Config() {
        EconomicsConfig config = AuthoredConfig();
        StoreConfig& store = config.Store;
        for (OffersConfig* offers : {static_cast<OffersConfig*>(&store.OffersConfigMainDaily),
                                     static_cast<OffersConfig*>(&store.OffersConfigMainPermanent),
                                     static_cast<OffersConfig*>(&store.OffersConfigLoseHasLives),
                                     static_cast<OffersConfig*>(&store.OffersConfigLoseNoLives),
                                     static_cast<OffersConfig*>(&store.OffersConfigEnterLevel)}) {
            offers->ActivateOffersFromLevelNumber = 1;
            offers->CooldownDurationInMin = 0;
        }
        // A pool of three known products makes the order in which the lose popup walks it
        // predictable.
        store.OffersConfigLoseHasLives.DefaultOffersIdPool = {OfferLose, CoinsSmall, CoinsLarge};
        return config;
    }
    bool Start(EconomicsConfig config = Config()) { return StartStore(std::move(config)); }
    OffersController& Offers() { return Store().Offers(); }
    /// One lose popup: the product id offered, or "" for none.
    std::string LosePopup() {
        const StoreProductConfig* offer = nullptr;
        std::string place;
        // Not a plain query: a call without an offer may count the popup, and one with an offer
        // moves the pool on. Two calls stand for two popups.
        const bool given = Offers().LoseHasLives.TryGetOfferOrHandleCounters(offer, place);
        EXPECT_EQ(place, "special_offer_lose_screen");
        // The result and the pointer must agree, which is what permits reading the product id
        // below.
        EXPECT_EQ(given, offer != nullptr);
        return given ? offer->ProductId : "";
    }
    SaveDataOffers& Saved() { return Service<SaveLoadService>().GetSaveModel<SaveModelOffers>()->Data(); }
    // Gives one "event place product" line per property of each call whose name starts with
    // "special_offer_"; other analytics calls are left out.
    std::vector<std::string> OfferEvents() const {
        std::vector<std::string> events;
        for (const auto& call : analytics)
            if (call.EventName.rfind("special_offer_", 0) == 0)
                for (const auto& [place, product] : call.Properties)
                    events.push_back(call.EventName + " " + place + " " + *product.As<std::string>());
        return events;
    }
};

TEST_F(OffersTest, APoolIsWalkedOneByOneFromAFreshRecordAndTheIndexIsSaved) {
    EconomicsConfig config = Config();
    // With a required count of 1 each popup is due, so the pool order shows without counting.
    config.Store.OffersConfigLoseHasLives.RequiredShowPopupCount = 1;
    ASSERT_TRUE(Start(config));
    std::vector<std::string> offered;
    for (int i = 0; i < 4; ++i)
        offered.push_back(LosePopup());
    // Four popups on a pool of three use indexes 0, 1, 2 and 0 again. The saved index is that of
    // the product last offered, not of the next one, which would be 1 here.
    EXPECT_EQ(offered, (std::vector<std::string>{OfferLose, CoinsSmall, CoinsLarge, OfferLose}));
    EXPECT_EQ(Saved().OffersLoseHasLivesPoolIndex.Value(), 0);
    EXPECT_EQ(OfferEvents().front(), "special_offer_show special_offer_lose_screen com.pinropes.offer_lose");
}

TEST_F(OffersTest, EveryThirdLosePopupCarriesTheOfferAndACooldownLeavesTheCountAlone) {
    EconomicsConfig config = Config();
    config.Store.OffersConfigLoseHasLives.CooldownDurationInMin = 30;
    SetBerlinTime("2024-03-20T12:00:00");
    ASSERT_TRUE(Start(config));
    // The first two popups bring the count to 1 and 2; the third reaches the required number,
    // carries the offer and puts the count back to 0.
    EXPECT_EQ(LosePopup(), "");
    EXPECT_EQ(LosePopup(), "");
    EXPECT_EQ(LosePopup(), OfferLose);
    EXPECT_EQ(Saved().OffersLoseHasLivesShowPopupCount.Value(), 0);

    // The offer came at 12:00 with a cooldown of 30 minutes, so one second before 12:30 the popup
    // is neither given an offer nor counted.
    SetBerlinTime("2024-03-20T12:29:59");
    EXPECT_EQ(LosePopup(), "") << "cooling down";
    EXPECT_EQ(Saved().OffersLoseHasLivesShowPopupCount.Value(), 0);
    SetBerlinTime("2024-03-20T12:30:00");
    // At 12:30:00 sharp the cooldown is over. The popup counts again, as number 1 of 3, and so
    // still has no offer.
    EXPECT_EQ(LosePopup(), "");
    EXPECT_EQ(Saved().OffersLoseHasLivesShowPopupCount.Value(), 1);
}

struct CooldownCase {
    std::string name;
    std::string givenAt;
    std::string endsAt;
};

// GoogleTest finds this by argument type and prints the case name in its messages instead of raw
// bytes.
void PrintTo(const CooldownCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the fixture's.
class OffersCooldown : public OffersTest, public testing::WithParamInterface<CooldownCase> {};

TEST_P(OffersCooldown, EndsAfterItsMinutesButNeverPastMidnight) {
    EconomicsConfig config = Config();
    config.Store.OffersConfigLoseHasLives.RequiredShowPopupCount = 1;
    config.Store.OffersConfigLoseHasLives.CooldownDurationInMin = 600;
    SetBerlinTime(GetParam().givenAt);
    ASSERT_TRUE(Start(config));
    ASSERT_EQ(LosePopup(), OfferLose);
    // Read before the clock moves. The clock is then set to the expected end, so Now() serves as
    // the value to compare with.
    const pr::DateTime end = Offers().LoseHasLives.CancelCooldownTime();
    SetBerlinTime(GetParam().endsAt);
    EXPECT_EQ(end, calendar.Now());
    // The second pool entry proves both that the end moment itself is already free and that the
    // first offer moved the pool on.
    EXPECT_EQ(LosePopup(), CoinsSmall) << "due again at " << GetParam().endsAt;
}

// The cooldown is 600 minutes. From 20:00 it would last until 06:00, so it is cut at midnight;
// from 10:00 it ends at 20:00 the same day and keeps its full length.
INSTANTIATE_TEST_SUITE_P(
    Cases, OffersCooldown,
    testing::Values(CooldownCase{"Evening", "2024-03-20T20:00:00", "2024-03-21T00:00:00"},
                    CooldownCase{"Morning", "2024-03-20T10:00:00", "2024-03-20T20:00:00"}));

TEST_F(OffersTest, TheDailyOfferExpiresAtMidnightOnceWithItsEvent) {
    SetBerlinTime("2024-03-20T23:30:00");
    ASSERT_TRUE(Start());
    int expired = 0;
    Offers().MainDaily.EventExpireTimerCompleted.Add([&] { ++expired; });
    // Lets the first expiry pass before an offer is taken, so that the later count of 2 can only
    // come from the offer's own end.
    RunSeconds(11);
    EXPECT_EQ(expired, 1) << "a fresh install's first expiry comes 10 s after start, with no offer running";

    const StoreProductConfig* offer = nullptr;
    std::string place;
    ASSERT_TRUE(Offers().MainDaily.TryGetOfferOrHandleCounters(offer, place));
    EXPECT_EQ(offer->ProductId, OfferDaily);
    pr::Ticks left{};
    ASSERT_TRUE(Offers().MainDaily.TryGetActiveExpireTime(left));
    // The offer is taken about 11 s after 23:30 and ends at midnight: 1800 - 11 = 1789 s. Rounding
    // absorbs the part of a frame by which RunSeconds may overshoot.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(left), std::chrono::seconds(30 * 60 - 11));

    // The clock jumps 5 s past midnight but no frame has run, so the offer still counts as active,
    // with 0 left rather than -5 s.
    SetBerlinTime("2024-03-21T00:00:05");
    ASSERT_TRUE(Offers().MainDaily.TryGetActiveExpireTime(left)) << "its end not yet noticed";
    EXPECT_EQ(left, pr::Ticks::zero()) << "the time left stops at 0";
    // A few frames are enough for the timer to notice the end, raise the event and clear the saved
    // product.
    RunSeconds(0.3);
    EXPECT_EQ(expired, 2);
    EXPECT_FALSE(Offers().MainDaily.TryGetActiveExpireTime(left));
    EXPECT_FALSE(Offers().MainDaily.TryGetActiveOffer(offer, place));
    EXPECT_EQ(Saved().OffersMainDailyActiveProductId.Value(), std::string());
}

TEST_F(OffersTest, ASavedRunningOfferWhoseProductIsGoneIsNoOfferAndIsCleared) {
    // Stored before Start, so the store comes up with two running offers whose product id the
    // config does not know.
    StoreText("SaveDataOffers", R"({"OffersMainDailyExpireTime":{"Value":"2024-03-31T12:00:00+02:00"},)"
                                R"("OffersMainDailyActiveProductId":{"Value":"com.pinropes.retired"},)"
                                R"("OffersMainPermanentActiveProductId":{"Value":"com.pinropes.retired"},)"
                                R"("Version":"1.0","SaveKey":"SaveDataOffers"})");
    ASSERT_TRUE(Start());
    const StoreProductConfig* offer = nullptr;
    std::string place;
    EXPECT_FALSE(Offers().MainDaily.TryGetActiveOffer(offer, place));
    EXPECT_FALSE(Offers().MainPermanent.TryGetActiveOffer(offer, place));
    EXPECT_EQ(offer, nullptr);
    EXPECT_EQ(Saved().OffersMainDailyActiveProductId.Value(), std::string());
    EXPECT_EQ(Saved().OffersMainPermanentActiveProductId.Value(), std::string());
    // Looks at the stored text as well, since the model in memory could be cleared without having
    // been written.
    EXPECT_NE(Stored("SaveDataOffers").find(R"("OffersMainDailyActiveProductId":{"Value":""})"),
              std::string::npos);
}

TEST_F(OffersTest, APurchaseBlocksTheOffersButThePermanentOneStillMovesOn) {
    EconomicsConfig config = Config();
    config.Store.OffersConfigLoseHasLives.RequiredShowPopupCount = 1;
    SetBerlinTime("2024-03-20T12:00:00");
    ASSERT_TRUE(Start(config));
    // An ordinary coin pack, not an offer, already starts the block of 48 hours.
    ASSERT_TRUE(Store().MakePurchase(CoinsSmall, "store"));
    Pump();
    EXPECT_TRUE(Offers().IsOffersBlocked());
    EXPECT_EQ(Offers().OffersBlockedUntilTime(), calendar.Now() + std::chrono::hours(48));

    const StoreProductConfig* offer = nullptr;
    std::string place;
    EXPECT_FALSE(Offers().MainDaily.TryGetOfferOrHandleCounters(offer, place));
    EXPECT_EQ(LosePopup(), "");
    // Drops the events so far, so the list below holds only what the blocked call of the permanent
    // place sends.
    analytics.clear();
    // No offer is returned during the block, yet the show event is sent and the pool index goes to
    // 0.
    EXPECT_FALSE(Offers().MainPermanent.TryGetOfferOrHandleCounters(offer, place));
    EXPECT_EQ(OfferEvents(),
              (std::vector<std::string>{
                  "special_offer_show special_offer_permanent_main_screen com.pinropes.offer_permanent"}));
    EXPECT_EQ(Saved().OffersMainPermanentPoolIndex.Value(), 0);

    // Exactly 48 hours after the purchase the block is over. The popup gets the first pool entry,
    // so the one refused during the block did not use it up.
    SetBerlinTime("2024-03-22T12:00:00");
    EXPECT_FALSE(Offers().IsOffersBlocked());
    EXPECT_EQ(LosePopup(), OfferLose);
}

TEST_F(OffersTest, BuyingTheDailyOfferEndsItAndIsReportedUnderItsPlace) {
    ASSERT_TRUE(Start());
    const StoreProductConfig* offer = nullptr;
    std::string place;
    ASSERT_TRUE(Offers().MainDaily.TryGetOfferOrHandleCounters(offer, place));
    analytics.clear();
    // The place returned with the offer is passed on to the purchase and comes back in the
    // purchased event.
    ASSERT_TRUE(Store().MakePurchase(offer->ProductId, place));
    Pump();
    EXPECT_EQ(OfferEvents(),
              (std::vector<std::string>{
                  "special_offer_purchased special_offer_daily_main_screen com.pinropes.offer_daily"}));
    pr::Ticks left{};
    EXPECT_FALSE(Offers().MainDaily.TryGetActiveExpireTime(left));
    EXPECT_EQ(Saved().OffersMainDailyActiveProductId.Value(), std::string());
}

TEST_F(OffersTest, TheEntryOfferFollowsALevelWonWithABoosterOnceAndNotTooSoonAgain) {
    ASSERT_TRUE(Start());
    ProgressLevelService& progress = Service<ProgressLevelService>();
    const auto enter = [&] {
        const StoreProductConfig* offer = nullptr;
        std::string place;
        return Offers().EnterLevel.TryGetOfferOrHandleCounters(offer, place);
    };
    // Follows the order of a real win: the booster is used and the level completed while it is
    // still current, and only then does progress move to the next level.
    const auto winWithBooster = [&](std::int32_t level) {
        progress.DebugForceSetLevel(level);
        MessageExt::DispatchMessage(MessageUseBoosterResponse{{}, "shuffle", true});
        Offers().EnterLevel.HandleCompletedLevel(level);
        progress.DebugForceSetLevel(level + 1);
    };
    // Winning level 10 puts the player on 11, where the offer is given; that 11 is what later
    // levels are measured against.
    winWithBooster(10);
    EXPECT_TRUE(enter());
    EXPECT_FALSE(enter()) << "once a level";
    winWithBooster(12);
    EXPECT_FALSE(enter()) << "13 - 11 is below the interval of 3";
    // Winning 13 puts the player on 14, and 14 - 11 = 3 reaches the interval.
    winWithBooster(13);
    EXPECT_TRUE(enter());

    // Level 21 is 7 past the last offer at 14, so the interval cannot be the reason for the
    // refusal; only the restart between booster and win can.
    progress.DebugForceSetLevel(20);
    MessageExt::DispatchMessage(MessageUseBoosterResponse{{}, "shuffle", true});
    MessageExt::DispatchMessage(MessageGameLevelRestartCompleted{});
    Offers().EnterLevel.HandleCompletedLevel(20);
    progress.DebugForceSetLevel(21);
    EXPECT_FALSE(enter()) << "the booster was used before the restart";
}

} // namespace
} // namespace store_test
