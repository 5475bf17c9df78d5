/*
 * Follows purchases from MakePurchase through the billing answer to the grant, and checks the
 * traces they leave: balances, analytics, popups, messages, the ledger and the kept purchases
 * file. Tests about an earlier run write the file or the ledger before StartStore, because pending
 * and owned purchases are taken up during the start. A granted and saved purchase is confirmed and
 * leaves the pending list, while the ledger remembers its transaction so that a second delivery
 * gives nothing more.
 */
#include "store/StoreService.h"

#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "foundation/save/SaveLoadService.h"
#include "store/PurchaseLedger.h"
#include "store/PurchasesController.h"
#include "store/StoreConfig.h"
#include "store/ads/SaveDataAds.h"
#include "tests/store/StoreFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace store_test {
namespace {

using economy_test::SentCall;

// These ids must exist in the authored prices; the amounts expected below, such as 1000 coins for
// the bundle and 500 for the small pack, come from there.
constexpr const char* Bundle = "com.pinropes.bundle_starter";
constexpr const char* CoinsSmall = "com.pinropes.coins_small";
constexpr const char* NoAdsProduct = "com.pinropes.no_ads";

class StoreServiceTest : public StoreFixture {
protected:
    bool IsNoAdsActivated() {
        return Service<SaveLoadService>().GetSaveModel<SaveModelAds>()->Data().IsNoAdsActivated.Value();
    }
    std::int32_t Coins() { return Service<CoinsService>().Coins(); }
    std::int32_t Boosters(const std::string& id) { return Service<BoostersService>().GetBoosterCount(id); }
    /// The kinds and names of the recorded analytics calls, in order.
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        // Calls of the kind "event" are listed by event name and the others by kind, so one list
        // can show the order of both.
        for (const SentCall& call : analytics)
            names.push_back(call.Kind == "event" ? call.EventName : call.Kind);
        return names;
    }
    // One entry as the purchases file keeps it, for the "pending" list as well as the "owned" one.
    static nlohmann::json Kept(const std::string& productId, const std::string& transactionId,
                               const std::string& type = "Consumable") {
        return {{"productId", productId}, {"transactionId", transactionId}, {"type", type}};
    }
};

TEST_F(StoreServiceTest, APurchaseGrantsTheWholeBundleInOrderThenAnnouncesItAndIsConfirmed) {
    ASSERT_TRUE(StartStore());
    ASSERT_NE(Store().TryGetProductById(Bundle), nullptr);
    EXPECT_EQ(Store().TryGetProductById(Bundle)->price.ToString(), "3.99");

    ASSERT_TRUE(Store().MakePurchase(Bundle, "store"));
    EXPECT_TRUE(Purchases().IsManualPurchase());
    EXPECT_TRUE(Purchases().IsPurchaseInProgress());
    EXPECT_EQ(Purchases().CurrentPurchasePlace(), "store");
    // The refused call must leave the place of the running purchase alone, because that place goes
    // out with the completed-purchase message.
    EXPECT_FALSE(Store().MakePurchase(CoinsSmall, "special_offer_lose_screen")) << "one purchase at a time";
    EXPECT_EQ(Purchases().CurrentPurchasePlace(), "store");
    EXPECT_TRUE(completed.empty());

    Pump();
    EXPECT_TRUE(IsNoAdsActivated());
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(Service<LivesService>().Timer().IsInfinityActive());
    // The count before any grant is 3, as the restore test shows, so the bundle added 2.
    EXPECT_EQ(Boosters("cut_rope"), 5);
    EXPECT_EQ(Boosters("shuffle"), 5);
    EXPECT_EQ(AnalyticsNames(),
              (std::vector<std::string>{"purchase_initiate", "virtual_currency_earn", "virtual_currency_earn",
                                        "virtual_currency_earn", "virtual_currency_earn", "purchase_success",
                                        "purchase"}));
    // Index 0 is purchase_initiate; 1 to 4 are the earn reports, in the order in which the content
    // is granted. Their placement is "shop_bundle_starter", not the "store" given to MakePurchase.
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(analytics[i].Properties.at("placement"), JsonValue("shop_bundle_starter")) << i;
    EXPECT_EQ(analytics[1].Properties.at("name"), JsonValue("coins"));
    EXPECT_EQ(analytics[2].Properties.at("name"), JsonValue("lives"));
    EXPECT_EQ(analytics[3].Properties.at("name"), JsonValue("boost_cut_rope"));
    EXPECT_EQ(analytics[4].Properties.at("name"), JsonValue("boost_shuffle"));
    EXPECT_EQ(completed, (std::vector<std::pair<std::string, std::string>>{{Bundle, "store"}}));
    EXPECT_EQ(popups, (std::vector<PurchaseResultMessageType>{PurchaseResultMessageType::PurchaseSuccess}));
    EXPECT_FALSE(Purchases().IsManualPurchase());
    EXPECT_FALSE(Purchases().IsPurchaseInProgress());
    // The billing client drops a purchase from "pending" when it is confirmed, so the file shows
    // whether the store did so.
    EXPECT_TRUE(PurchasesFile()["pending"].empty()) << "confirmed once granted";
    EXPECT_EQ(log.Count(pr::LogLevel::Error), 0u);
}

// One way for a started purchase to fail. A lost connection has its own popup and sends no
// purchase_error, which is what reportsError tells apart.
struct FailedCase {
    std::string name;
    std::string outcome;
    PurchaseResultMessageType popup;
    bool reportsError;
};

// GoogleTest finds this by name and prints the case's name in its messages instead of the raw
// bytes of the struct.
void PrintTo(const FailedCase& c, std::ostream* out) { *out << c.name; }

class StoreFailedPurchase : public StoreServiceTest, public testing::WithParamInterface<FailedCase> {};

TEST_P(StoreFailedPurchase, GrantsNothingAnnouncesNothingAndClearsTheFlags) {
    SetBilling({{"purchaseOutcomes", {GetParam().outcome}}});
    ASSERT_TRUE(StartStore());
    // True means only that the purchase has started; its failure arrives with the Pump below.
    ASSERT_TRUE(Store().MakePurchase(CoinsSmall, "special_offer_lose_screen"));
    Pump();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(popups, (std::vector<PurchaseResultMessageType>{GetParam().popup}));
    EXPECT_FALSE(Purchases().IsManualPurchase());
    EXPECT_FALSE(Purchases().IsPurchaseInProgress());
    std::vector<std::string> expected{"purchase_initiate"};
    if (GetParam().reportsError) expected.push_back("purchase_error");
    EXPECT_EQ(AnalyticsNames(), expected);
    // The next purchase can start.
    EXPECT_TRUE(Store().MakePurchase(CoinsSmall, "store"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreFailedPurchase,
    testing::Values(FailedCase{"Cancelled", "cancelled", PurchaseResultMessageType::PurchaseFailed, true},
                    FailedCase{"Declined", "declined", PurchaseResultMessageType::PurchaseFailed, true},
                    FailedCase{"NoInternet", "no_internet", PurchaseResultMessageType::NoInternet, false}));

TEST_F(StoreServiceTest, AProductOutsideTheCatalogueIsAFailureThatNeverStarts) {
    ASSERT_TRUE(StartStore());
    // The refusal is complete before any Pump: the popup and the log line are already there, and
    // not even purchase_initiate is sent. The later Pump shows that no answer was left waiting.
    EXPECT_FALSE(Store().MakePurchase("com.pinropes.unknown", "store"));
    EXPECT_FALSE(Purchases().IsPurchaseInProgress());
    EXPECT_FALSE(Purchases().IsManualPurchase());
    EXPECT_EQ(popups, (std::vector<PurchaseResultMessageType>{PurchaseResultMessageType::PurchaseFailed}));
    EXPECT_TRUE(log.Contains("\"com.pinropes.unknown\" is not in the catalogue"));
    Pump();
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(analytics.empty());
}

TEST_F(StoreServiceTest, APaidPurchaseOfAProductNoLongerInTheCatalogueIsNeitherGrantedNorConfirmed) {
    WritePurchasesFile(
        {{"pending", {Kept("com.pinropes.retired", "txn-old")}}, {"owned", nlohmann::json::array()}});
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(popups.empty());
    // Confirming would remove a paid purchase for which nothing was given, so it has to stay
    // pending.
    EXPECT_EQ(PurchasesFile()["pending"].size(), 1u);
    EXPECT_TRUE(log.Contains("\"com.pinropes.retired\", which is not in the catalogue"));
}

TEST_F(StoreServiceTest, APurchasePaidInAnEarlierRunGrantsItsWholeContentOnceSilently) {
    WritePurchasesFile({{"pending", {Kept(Bundle, "txn-earlier")}}, {"owned", nlohmann::json::array()}});
    // The grant happens inside StartStore, whose own Pump delivers the pending purchase, so no
    // further Pump is needed here.
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(IsNoAdsActivated());
    EXPECT_EQ(Boosters("cut_rope"), 5);
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(popups.empty());
    // Coins, lives and two boosters make four earn reports. No initiate or success call is sent,
    // since nobody made a purchase in this run.
    EXPECT_EQ(AnalyticsNames().size(), 4u) << "the earn reports only";
    EXPECT_TRUE(PurchasesFile()["pending"].empty());

    // Delivered again (say, a store that did not take the confirmation): the ledger knows it.
    StopStore();
    // The same transaction id comes back while the ledger from the first start is still in the
    // data folder. A second grant would show as 2000 coins and 7 boosters. The purchase is still
    // confirmed, or it would stay pending for every later start.
    WritePurchasesFile({{"pending", {Kept(Bundle, "txn-earlier")}}, {"owned", nlohmann::json::array()}});
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Boosters("cut_rope"), 5);
    EXPECT_TRUE(PurchasesFile()["pending"].empty());
}

// An owned purchase is restored at the start. Only its lasting part, the removal of ads, is
// applied: coins stay at 0, the boosters at their starting 3, and nothing is reported or
// announced.
TEST_F(StoreServiceTest, ARestoredPurchaseGrantsOnlyItsAdRemoval) {
    WritePurchasesFile(
        {{"pending", nlohmann::json::array()}, {"owned", {Kept(Bundle, "txn-owned", "NonConsumable")}}});
    ASSERT_TRUE(StartStore());
    EXPECT_TRUE(IsNoAdsActivated());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Boosters("cut_rope"), 3);
    EXPECT_FALSE(Service<LivesService>().Timer().IsInfinityActive());
    EXPECT_TRUE(analytics.empty());
    EXPECT_TRUE(completed.empty());
}

TEST_F(StoreServiceTest, AGrantAnEarlierRunLeftUnfinishedIsNotGivenAgain) {
    // The state "granting" is what a run leaves behind when it ends between beginning a grant and
    // recording its end. The ledger cannot say how much was given, so the store treats the grant
    // as done: no coins are added, the entry becomes "granted" and the purchase is confirmed.
    StoreText(
        PurchaseLedger::SaveKey,
        R"({"Grants":[{"TransactionId":"txn-cut","ProductId":"com.pinropes.coins_small","State":"granting"}],)"
        R"("Version":"1.0"})");
    WritePurchasesFile({{"pending", {Kept(CoinsSmall, "txn-cut")}}, {"owned", nlohmann::json::array()}});
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(log.Contains("an earlier run ended while granting \"com.pinropes.coins_small\""));
    EXPECT_TRUE(PurchasesFile()["pending"].empty());
    EXPECT_NE(Stored(PurchaseLedger::SaveKey).find("\"State\":\"granted\""), std::string::npos);
}

TEST_F(StoreServiceTest, ADamagedLedgerIsKeptAsideAndTheStoreStillSells) {
    StoreText(PurchaseLedger::SaveKey, "{not json");
    ASSERT_TRUE(StartStore());
    EXPECT_TRUE(log.Contains("the purchase ledger is unreadable"));
    // The unreadable text is kept under a second key, because saving a new ledger would overwrite
    // it under the first.
    EXPECT_EQ(Stored(std::string(PurchaseLedger::SaveKey) + ".damaged"), "{not json");
    ASSERT_TRUE(Store().MakePurchase(CoinsSmall, "store"));
    Pump();
    EXPECT_EQ(Coins(), 500);
}

TEST_F(StoreServiceTest, WhenNothingCanBeSavedAPurchaseIsGrantedForTheRunButLeftUnconfirmed) {
    // A store file whose log cannot be written: its values live in memory for the run.
    StoreText("SaveDataCoins", R"({"Coins":{"Value":0},"Version":"1.0","SaveKey":"SaveDataCoins"})");
    const std::filesystem::path file = pr::SqlitePreferenceStore::FileIn(dataFolder.Path());
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    // SQLite keeps its write-ahead log in a file at this path. A directory there cannot be opened
    // as one, so writes to the database fail.
    std::filesystem::create_directory(file.string() + "-wal");
    ASSERT_TRUE(StartStore());
    ASSERT_TRUE(Store().MakePurchase(CoinsSmall, "store"));
    Pump();
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(log.Contains("the grant of \"com.pinropes.coins_small\" is not saved; it stays unconfirmed"));
    // The purchases file lies beside the database and can still be written, so the remaining entry
    // means that the store held back its confirmation. The 500 coins exist only in memory and end
    // with the run.
    EXPECT_EQ(PurchasesFile()["pending"].size(), 1u) << "a later run that can save grants it";
}

TEST_F(StoreServiceTest, WithoutBillingNothingCanBeBoughtAndTheFailureIsShown) {
    SetBilling({{"initialize", "never"}});
    // The start succeeds even though billing never becomes ready: the economy runs on, and only
    // buying is refused.
    ASSERT_TRUE(StartStore());
    EXPECT_FALSE(Store().MakePurchase(CoinsSmall, "store"));
    EXPECT_FALSE(Purchases().IsPurchaseInProgress());
    EXPECT_EQ(popups, (std::vector<PurchaseResultMessageType>{PurchaseResultMessageType::PurchaseFailed}));
    // Unlike a product missing from the catalogue, a known product without billing does send
    // purchase_error, though no purchase_initiate comes before it.
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"purchase_error"}));
}

TEST(StoreCatalogue, GroupProductsComeBeforeOfferProductsOfTheSameId) {
    StoreConfig config;
    StoreProductConfig inGroup;
    inGroup.ProductId = "a.b.pack";
    inGroup.CoinsCount = 1;
    StoreProductConfig inOffer = inGroup;
    inOffer.CoinsCount = 2;
    StoreProductConfig onlyOffer;
    onlyOffer.ProductId = "offer_only";
    config.GroupList.push_back({"coins", {inGroup}});
    config.OffersConfigLoseNoLives.ProductList = {inOffer};
    config.OffersConfigMainDaily.ProductList = {onlyOffer};
    // The two entries differ only in their coins, so 1 shows that the group's entry was found
    // first. The id has to match in full: "a.b" does not find "a.b.pack".
    EXPECT_EQ(config.GetProductConfig("a.b.pack")->CoinsCount, 1);
    EXPECT_EQ(config.GetProductConfig("offer_only")->ProductId, "offer_only");
    EXPECT_EQ(config.GetProductConfig("a.b"), nullptr);
    std::vector<std::string> ids;
    for (const auto& product : config.GetProductPurchaseList())
        ids.push_back(product.ProductId);
    // The purchase list keeps duplicates, so "a.b.pack" appears for the group and again for its
    // offer. The daily offer comes before the lose-no-lives one, whatever the order in which they
    // were filled.
    EXPECT_EQ(ids, (std::vector<std::string>{"a.b.pack", "offer_only", "a.b.pack"}));
}

TEST(StoreProductPrices, DefaultPricesStayDecimalAndUnreadableOnesAreZero) {
    StoreProductConfig product;
    product.DefaultPriceString = "$4.99";
    EXPECT_EQ(product.GetDefaultPrice()->ToString(), "4.99");
    EXPECT_FLOAT_EQ(product.GetDefaultPriceAsFloat(), 4.99f);
    product.DefaultPriceString = "free";
    // Unreadable text gives no price here but 0 as a float, so a caller that has to tell "no
    // price" from a price of zero needs GetDefaultPrice.
    EXPECT_FALSE(product.GetDefaultPrice());
    EXPECT_EQ(product.GetDefaultPriceAsFloat(), 0.0f);
}

} // namespace
} // namespace store_test
