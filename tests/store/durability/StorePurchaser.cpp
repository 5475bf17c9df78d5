// Buys a product on the real store in a data folder and stops at a chosen moment of the purchase,
// to be killed there; or, in "check" mode, starts the game's store once, lets it take what the
// billing stand-in delivers, and reports the coins and the purchases still pending.
//
// store_purchaser <data folder> <config folder> stop-at-grant | stop-at-report | check

#include "economy/analytics/AnalyticsWrapperService.h"
#include "economy/app/EconomicsApp.h"
#include "economy/app/EconomicsConfigReader.h"
#include "economy/app/PlainClassBootstrapEconomics.h"
#include "economy/coins/CoinsService.h"
#include "economy/progress/ProgressLevelService.h"
#include "foundation/app/App.h"
#include "foundation/app/ServiceLocator.h"
#include "platform/clients/billing/BillingClient.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "sdk/core/SdkEnvironment.h"
#include "store/StoreService.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The durability test expects a balance of 500 once this product is granted, so another product
// here means another number there.
constexpr const char* Product = "com.pinropes.coins_small";

// The flush by std::endl matters: output to a pipe is buffered, and a killed process would lose
// the line. pause() returns after a handled signal, hence the loop. As this never returns, the
// code that called it stays frozen halfway.
[[noreturn]] void AnnounceAndWait(const std::string& line) {
    std::cout << line << std::endl;
    for (;;)
        pause();
}

/// Stops the purchase once it is granted and saved, before it is confirmed.
class StopAtReport final : public IAnalyticsSender {
public:
    void SendEvent(const std::string&, JsonMap, bool, bool) override {}
    void NotifyLevelStart(JsonMap) override {}
    void NotifyLevelCompleted(JsonMap, bool) override {}
    // Runs inside the purchase and does not come back, so nothing after the report is carried out.
    // The balance in the line shows that the coins were already granted.
    void PurchaseSuccess(const AnalyticsPurchaseSuccess&) override {
        AnnounceAndWait("REPORTED " + std::to_string(ResolveService<CoinsService>()->Coins()));
    }
    void StoreShow() override {}
    void PurchaseInitiate(const AnalyticsPurchaseInitiate&) override {}
    void PurchaseError(const AnalyticsPurchaseError&) override {}
};

// Ends the process with code 2 when the text is refused, so callers get a usable config or do not
// continue.
EconomicsConfig ReadConfig(const std::filesystem::path& folder) {
    std::ifstream file(folder / EconomicsConfigReader::AssetPath);
    std::stringstream text;
    text << file.rdbuf();
    auto read = EconomicsConfigReader::Read(text.str());
    if (!read) {
        std::cerr << "economics.json is refused\n";
        std::exit(2);
    }
    return std::move(*read.Value);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr
            << "usage: store_purchaser <data folder> <config folder> stop-at-grant|stop-at-report|check\n";
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const std::filesystem::path config = argv[2];
    const std::string mode = argv[3];

    pr::ManualClock clock;
    pr::ManualPacer pacer{clock};
    pr::Engine engine(clock, pacer);
    // Game objects need a loaded scene to live in, so an empty one is loaded before the first is
    // created.
    engine.Scenes().RegisterScene("Economics", [](pr::Scene&) {});
    engine.Scenes().LoadSceneAdditive("Economics");
    pr::Calendar calendar(clock, "UTC");
    pr::SqlitePreferenceStore store(pr::SqlitePreferenceStore::FileIn(data));

    pr::clients::ClientHub::Parts parts;
    parts.dataFolder = data;
    parts.resourcesRoot = config;
    // Both delays are 0 because nothing here runs frames or moves the manual clock.
    parts.scenario = pr::clients::Scenario(nlohmann::json{
        {"billing",
         {{"initialize", {{"outcome", "success"}, {"delaySeconds", 0}}}, {"purchaseDelaySeconds", 0}}}});
    pr::clients::ClientHub hub(std::move(parts));
    // Callbacks run at once on the caller's stack, so a stop inside one also holds up whoever
    // dispatched it.
    hub.SetDispatcher([](std::function<void()> callback) { callback(); });
    // The environment keeps the address of a local variable, so check mode clears it before the
    // hub goes out of scope.
    quendel::SdkEnvironment::Set({config, nullptr, &hub});

    pr::GameObject& root = pr::GameObject::Create("EconomicsApp");
    App& app = root.AddComponent<App>();
    pr::GameObject::Create("Bootstrap", &root.GetTransform())
        .AddComponent<PlainClassBootstrapEconomics>(store, calendar);
    EconomicsApp& economics = root.AddComponent<EconomicsApp>(pr::Ref<App>(app), ReadConfig(config));
    if (!economics.Setup()) return 3;

    if (mode == "stop-at-grant") {
        // Added after Setup, which has to succeed before the services are resolved here. The
        // handler blocks inside the coin update itself, so the code that follows the update in the
        // purchase does not run.
        ResolveService<CoinsService>()->EventCoinsUpdated.Add(
            +[](std::int32_t coins) { AnnounceAndWait("GRANTED " + std::to_string(coins)); });
    } else if (mode == "stop-at-report") {
        // Loads the analytics service with the stopping sender, so that the report of a successful
        // purchase lands in StopAtReport.
        ResolveService<AnalyticsWrapperService>()->Load(*ResolveService<ProgressLevelService>(),
                                                        economics.Config(), std::make_unique<StopAtReport>());
    }
    // Lets the billing answers to Setup arrive first. In check mode this is also the chance for a
    // purchase left pending by a killed run to be delivered, so the coins are read only
    // afterwards.
    hub.Pump();
    if (mode == "check") {
        std::cout << "COINS " << ResolveService<CoinsService>()->Coins() << std::endl;
        // The objects go first, while the engine and the environment that they may use are still
        // there.
        pr::DestroyImmediate(root);
        engine.Shutdown();
        quendel::SdkEnvironment::Clear();
        return 0;
    }
    // Printed after setup and the first Pump, so the test knows that the next line comes from the
    // purchase.
    std::cout << "READY" << std::endl;
    if (!ResolveService<StoreService>()->MakePurchase(Product, "store")) return 4;
    // In the two stop modes control should not get past this call. An unknown mode installs no
    // stop, so its purchase runs through and ends with code 5.
    hub.Pump();
    std::cerr << "the purchase ended without stopping\n";
    return 5;
}
