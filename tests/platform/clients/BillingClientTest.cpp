/*
 * Runs a BillingClient against a ClientHub fed with scripted JSON and zero delays, so an answer
 * arrives when the test calls Pump and not before. MakeClient builds the hub and a client on it;
 * Start initialises that client, pumps once and collects what is handed over. The temp folder and
 * the preference store belong to the fixture and not to the hub, so calling MakeClient again
 * within one test acts as the next run over the same stored data. A table-driven suite at the end
 * checks the parsing of DecimalPrice on its own.
 */
#include "platform/clients/billing/BillingClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

namespace {

using namespace pr::clients;

/// A billing stand-in over the authored prices, answering as soon as the test pumps it.
class BillingClientTest : public testing::Test {
protected:
    // Start-up outcome and both delays are written over whatever the caller passes in, so a test
    // can script the purchase outcomes but not these. Each call replaces the hub; tests stop
    // calling an earlier client by then, because the hub it was built on is destroyed by the
    // assignment.
    std::unique_ptr<BillingClient> MakeClient(nlohmann::json billing = nlohmann::json::object(),
                                              nlohmann::json reachability = nlohmann::json::object()) {
        billing["initialize"] = {{"outcome", "success"}, {"delaySeconds", 0}};
        billing["purchaseDelaySeconds"] = 0;
        ClientHub::Parts parts;
        parts.dataFolder = data.Path();
        parts.resourcesRoot = pr::test::SourceConfigDir();
        parts.scenario = Scenario(nlohmann::json{{"billing", billing}, {"reachability", reachability}});
        parts.preferences = &preferences;
        hub = std::make_unique<ClientHub>(std::move(parts));
        // Callbacks run on the spot instead of being queued elsewhere, so their results can be
        // checked as soon as Pump returns.
        hub->SetDispatcher([](std::function<void()> callback) { callback(); });
        return std::make_unique<BillingClient>(*hub);
    }
    /// Initialises with the products and answers; the purchases handed over at start are kept.
    void Start(BillingClient& client, std::vector<BillingProductRequest> products) {
        client.Initialize(
            std::move(products), [this](bool ready, const std::string&) { isReady = ready; },
            [this](const BillingPurchase& purchase) { delivered.push_back(purchase); });
        hub->Pump();
    }
    // Gives an empty text when the file cannot be opened, so a search that expects to find nothing
    // proves little without one that expects a hit.
    std::string JournalText() const {
        std::ifstream in(data.Path() / "journal" / "billing.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Members are destroyed in reverse order: the hub goes before the preferences it holds a
    // pointer to and before the folder it was given.
    pr::LogCapture log;
    pr::test::TempDir data;
    pr::MemoryPreferenceStore preferences;
    std::unique_ptr<ClientHub> hub;
    // Empty until the first answer, which keeps "not answered yet" apart from "answered, but not
    // ready".
    std::optional<bool> isReady;
    std::vector<BillingPurchase> delivered;
};

const BillingProductRequest NoAds{"com.pinropes.no_ads", BillingProductType::NonConsumable};
const BillingProductRequest Coins{"com.pinropes.coins_small", BillingProductType::Consumable};

TEST_F(BillingClientTest, IsReadyInALaterAnswerWithDecimalPricesAndTheirCurrencies) {
    auto client = MakeClient();
    // Four products are requested but one has no authored price: it is logged and left out, the
    // other three are listed, and the client still becomes ready.
    client->Initialize(
        {Coins, {"com.pinropes.offer_permanent"}, {"com.pinropes.offer_lose"}, {"com.nowhere.x"}},
        [this](bool ready, const std::string&) { isReady = ready; }, {});
    EXPECT_FALSE(client->IsReady());
    EXPECT_FALSE(isReady.has_value());
    hub->Pump();
    ASSERT_EQ(isReady, true);
    ASSERT_EQ(client->Products().size(), 3u);
    EXPECT_EQ(client->FindProduct("com.pinropes.coins_small")->price.ToString(), "0.99");
    EXPECT_EQ(client->FindProduct("com.pinropes.coins_small")->currencyCode, "USD");
    EXPECT_EQ(client->FindProduct("com.pinropes.offer_permanent")->currencyCode, "EUR");
    // The pair is the digits and the number of decimals, so {160, 0} is a plain 160, while 4.99
    // would be {499, 2}.
    EXPECT_EQ(client->FindProduct("com.pinropes.offer_lose")->price, (DecimalPrice{160, 0}));
    EXPECT_EQ(client->FindProduct("com.nowhere.x"), nullptr);
    EXPECT_TRUE(log.Contains("no price for \"com.nowhere.x\""));
}

TEST_F(BillingClientTest, EachPurchaseEndsInExactlyOneScriptedOutcomeInALaterAnswer) {
    // Four outcomes are scripted for five purchases. The outcomes are used in order and the last
    // one then repeats, so the fifth purchase succeeds like the fourth.
    auto client = MakeClient({{"purchaseOutcomes", {"cancelled", "declined", "no_internet", "success"}}});
    Start(*client, {Coins});
    std::vector<PurchaseOutcome> outcomes;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(
            client->Purchase(Coins.productId, [&](const PurchaseOutcome& o) { outcomes.push_back(o); }));
        // The first purchase is still open until Pump, so the second is refused through the return
        // value and must not add an outcome of its own.
        EXPECT_FALSE(client->Purchase(Coins.productId, {})) << "one purchase at a time";
        EXPECT_EQ(outcomes.size(), static_cast<size_t>(i)) << "the outcome comes later";
        hub->Pump();
        ASSERT_EQ(outcomes.size(), static_cast<size_t>(i + 1));
    }
    const std::vector<PurchaseResult> results{PurchaseResult::Cancelled, PurchaseResult::Declined,
                                              PurchaseResult::NoInternet, PurchaseResult::Success,
                                              PurchaseResult::Success};
    for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(outcomes[i].result, results[i]) << i;
    // Both successes are for the same product, so the transaction id is what tells them apart.
    EXPECT_NE(outcomes[3].purchase.transactionId, outcomes[4].purchase.transactionId);
    EXPECT_FALSE(outcomes[3].purchase.receipt.empty());
    EXPECT_EQ(client->PendingPurchases().size(), 2u) << "paid purchases wait for their confirmation";
}

TEST_F(BillingClientTest, AnOfflineDeviceGetsNoInternetWhateverTheScenarioSays) {
    // Success is scripted on purpose: the NoInternet result can then come only from the
    // reachability section.
    auto client = MakeClient({{"purchaseOutcomes", {"success"}}}, {{"online", false}});
    Start(*client, {Coins});
    std::optional<PurchaseResult> result;
    ASSERT_TRUE(client->Purchase(Coins.productId, [&](const PurchaseOutcome& o) { result = o.result; }));
    hub->Pump();
    EXPECT_EQ(result, PurchaseResult::NoInternet);
    EXPECT_TRUE(client->PendingPurchases().empty());
}

TEST_F(BillingClientTest, RefusesWhileNotReadyAndProductsItDoesNotSell) {
    auto client = MakeClient();
    EXPECT_FALSE(client->Purchase(Coins.productId, {}));
    Start(*client, {Coins});
    // A refused purchase must not leave the client busy, which the accepted one right after it
    // shows.
    EXPECT_FALSE(client->Purchase("com.nowhere.x", {}));
    EXPECT_TRUE(client->Purchase(Coins.productId, {}));
}

// Plays three runs over the same data. Run one pays for both products and confirms only NoAds; run
// two is handed the open Coins purchase as new and NoAds as restored; run three, after Coins is
// confirmed, is handed NoAds alone.
TEST_F(BillingClientTest, UnconfirmedPurchasesComeBackNextRunAndConfirmedNonConsumablesAsRestored) {
    std::vector<BillingPurchase> paid;
    {
        auto client = MakeClient();
        Start(*client, {Coins, NoAds});
        for (const auto& product : {Coins, NoAds}) {
            client->Purchase(product.productId,
                             [&](const PurchaseOutcome& o) { paid.push_back(o.purchase); });
            // Has to happen inside the loop, because the next purchase would be refused while this
            // one is open.
            hub->Pump();
        }
        ASSERT_EQ(paid.size(), 2u);
        // Index 1 is NoAds, following the order of the loop above.
        client->Confirm(paid[1].transactionId);
    }
    auto nextRun = MakeClient();
    Start(*nextRun, {Coins, NoAds});
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].transactionId, paid[0].transactionId);
    EXPECT_FALSE(delivered[0].isRestored);
    EXPECT_EQ(delivered[1].transactionId, paid[1].transactionId);
    EXPECT_TRUE(delivered[1].isRestored);

    nextRun->Confirm(delivered[0].transactionId);
    // Start appends to this list, so what run two received has to go before run three is counted.
    delivered.clear();
    auto third = MakeClient();
    Start(*third, {Coins, NoAds});
    ASSERT_EQ(delivered.size(), 1u) << "a confirmed consumable is over";
    EXPECT_TRUE(delivered[0].isRestored);

    const std::string journal = JournalText();
    // Shows that the journal was really read; on an empty text the searches below would pass
    // without proving anything.
    EXPECT_NE(journal.find("\"confirm\""), std::string::npos);
    for (const BillingPurchase& purchase : paid) {
        EXPECT_EQ(journal.find(purchase.transactionId), std::string::npos);
        EXPECT_EQ(journal.find(purchase.receipt), std::string::npos);
    }
}

// An empty price means that the text must be refused.
struct PriceCase {
    std::string text;
    std::optional<DecimalPrice> price;
};

class DecimalPrices : public testing::TestWithParam<PriceCase> {};

TEST_P(DecimalPrices, AreReadExactlyOrRefused) {
    const auto read = DecimalPrice::Parse(GetParam().text);
    EXPECT_EQ(read, GetParam().price);
    // An accepted text must come back unchanged: "4.90" is kept as 490 with two decimals and not
    // shortened to 4.9, and "0.05" gets its leading zeros back from the bare digit 5.
    if (read) {
        EXPECT_EQ(read->ToString(), GetParam().text);
    }
}

// The last two refusals are well-formed numbers that are too long: one has seven decimals, the
// other sixteen digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalPrices,
    testing::Values(PriceCase{"4.99", DecimalPrice{499, 2}}, PriceCase{"480", DecimalPrice{480, 0}},
                    PriceCase{"4.90", DecimalPrice{490, 2}}, PriceCase{"0.05", DecimalPrice{5, 2}},
                    PriceCase{"", std::nullopt}, PriceCase{".", std::nullopt}, PriceCase{"4.", std::nullopt},
                    PriceCase{"-1", std::nullopt}, PriceCase{"1e3", std::nullopt},
                    PriceCase{"4.9.9", std::nullopt}, PriceCase{"1.1234567", std::nullopt},
                    PriceCase{"1234567890123456", std::nullopt}));

} // namespace
