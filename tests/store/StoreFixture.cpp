/*
 * Runs the economy and its store over a client hub whose billing answers are scripted by the test.
 * Starting builds the hub, publishes it in the SDK environment, starts the economy, attaches the
 * recorders and pumps once. Stopping undoes this but leaves the data folder alone, so a test can
 * start again and find what the earlier run saved.
 */
#include "tests/store/StoreFixture.h"

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/EconomicsApp.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/messages/MessageExt.h"
#include "platform/clients/billing/BillingClient.h"
#include "platform/json/JsonInput.h"
#include "sdk/core/SdkEnvironment.h"
#include "store/PurchasesController.h"
#include "store/StoreService.h"

#include <fstream>
#include <sstream>

namespace store_test {

StoreFixture::StoreFixture() { MessageExt::RegisterHandler<MessagePurchaseCompletedSuccessfully>(*this); }

// The handler is registered for the life of the fixture, not of the store, so messages from a
// second start land in the same list.
StoreFixture::~StoreFixture() {
    MessageExt::UnRegisterHandler<MessagePurchaseCompletedSuccessfully>(*this);
    quendel::SdkEnvironment::Clear();
}

void StoreFixture::TearDown() {
    // A test may already have stopped the store itself, so StopStore has to bear a second call.
    StopStore();
    EconomyFixture::TearDown();
}

void StoreFixture::SetBilling(nlohmann::json billing) { _billing = std::move(billing); }

bool StoreFixture::StartStore(EconomicsConfig config) {
    // Works on a copy, and fills in only the keys a test left out: an "initialize" set to "never"
    // stays as it is.
    nlohmann::json billing = _billing;
    if (!billing.contains("initialize"))
        billing["initialize"] = {{"outcome", "success"}, {"delaySeconds", 0}};
    if (!billing.contains("purchaseDelaySeconds")) billing["purchaseDelaySeconds"] = 0;
    pr::clients::ClientHub::Parts parts;
    parts.dataFolder = dataFolder.Path();
    parts.resourcesRoot = pr::test::SourceConfigDir();
    parts.scenario = pr::clients::Scenario(nlohmann::json{{"billing", billing}});
    _hub = std::make_unique<pr::clients::ClientHub>(std::move(parts));
    // Callbacks run at once on the calling thread, so their effects are visible when Pump returns.
    _hub->SetDispatcher([](std::function<void()> callback) { callback(); });
    quendel::SdkEnvironment::Set({pr::test::SourceConfigDir(), nullptr, _hub.get()});
    if (!StartEconomy(std::move(config))) return false;
    Service<AnalyticsWrapperService>().Load(
        Service<ProgressLevelService>(), Economics().Config(),
        std::make_unique<economy_test::RecordingAnalyticsSender>(analytics));
    // Attached before the first Pump, so that popups raised by purchases taken up at the start are
    // recorded too.
    Purchases().EventCanShowMessagePopup.Add({this, &StoreFixture::OnPopup});
    Pump();
    return true;
}

void StoreFixture::StopStore() {
    StopEconomy();
    // The environment holds a plain pointer to the hub, so it is cleared before the hub is
    // destroyed.
    quendel::SdkEnvironment::Clear();
    _hub.reset();
}

void StoreFixture::Pump() {
    if (_hub) _hub->Pump();
}

void StoreFixture::WritePurchasesFile(const nlohmann::json& purchases) {
    std::ofstream(dataFolder.Path() / pr::clients::BillingClient::kPurchasesFile) << purchases.dump();
}

nlohmann::json StoreFixture::PurchasesFile() const {
    std::ifstream in(dataFolder.Path() / pr::clients::BillingClient::kPurchasesFile);
    std::stringstream text;
    text << in.rdbuf();
    auto read = pr::JsonInput::Parse(text.str());
    // A missing or unreadable file gives a null value, in which "pending" also counts as empty.
    return read.Value ? *read.Value : nlohmann::json();
}

StoreService& StoreFixture::Store() { return Service<StoreService>(); }
PurchasesController& StoreFixture::Purchases() { return Store().Purchases(); }

} // namespace store_test
