/*
 * Fills the built-in configurations and writes values of the current one over the loaded economy's
 * configuration. An optional value left empty keeps what was authored. The economy has to be
 * registered before the update, otherwise the call logs a warning and changes nothing.
 */
#include "economy/remoteconfig/AppsFlyerDeepLinkProviderModel.h"

#include "economy/app/EconomicsApp.h"
#include "foundation/app/ServiceLocator.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

// The braces fill the struct's fields in declaration order, so the two 900s are the keep-playing
// and the life-recovery cost. The id that `_currentConfig` starts with must be among the keys,
// because CurrentConfig() throws for a missing one.
AppsFlyerDeepLinkProviderModel::AppsFlyerDeepLinkProviderModel() {
    _configs[DefaultGroupId] = {"default", false, std::nullopt, std::nullopt, std::nullopt};
    _configs[DeeplinkGroupId] = {"ad_flow", true, 900, 900,
                                 std::vector<AppsFlyerDeepLinkBoosterPricesConfig>{
                                     {"cut_rope", 1200}, {"shuffle", 850}, {"freeze_time", 1200}}};
}

EconomicsConfig* AppsFlyerDeepLinkProviderModel::GetConfig() {
    // Looked up at each use rather than kept: an economy that was unloaded and started again has
    // a new configuration, and the old one is gone.
    if (!IsServiceRegistered<EconomicsApp>()) return nullptr;
    EconomicsApp* app = ResolveService<EconomicsApp>();
    return app ? &app->Config() : nullptr;
}

void AppsFlyerDeepLinkProviderModel::UpdateGameConfigs() {
    EconomicsConfig* economics = GetConfig();
    if (!economics) {
        pr::Log::Warning("AppsFlyerDeepLinkProviderModel: no economy is loaded; its values stay as authored");
        return;
    }
    const AppsFlyerDeepLinkConfigData& current = CurrentConfig();
    if (current.BoostersCosts) {
        // Prices are matched by id: "shuffle" becomes 850 in the first entry with that id, a price
        // without an entry is skipped, and boosters not listed keep their cost.
        for (const AppsFlyerDeepLinkBoosterPricesConfig& price : *current.BoostersCosts) {
            for (BoosterEntryConfig& entry : economics->Boosters.BoostersList) {
                if (entry.BoosterId != price.BoosterId) continue;
                entry.CostInCoins = price.BoosterCost;
                break;
            }
        }
    }
    if (current.LifeRecoveryCost) economics->Lives.RefillCostInCoins = *current.LifeRecoveryCost;
    pr::Log::Info(fmt::format("The level-set configuration \"{}\" is applied", _currentConfig));
}

// "ad_balance" gives "deep_link_config"; any other id, an empty one included, gives
// "inapp_config".
std::string AppsFlyerDeepLinkProviderModel::ConvertOldGroupIdToNew(const std::string& oldId) {
    return oldId == DeepLinkMarker ? DeeplinkGroupId : DefaultGroupId;
}
