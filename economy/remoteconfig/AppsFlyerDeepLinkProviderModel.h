#pragma once

#include "economy/remoteconfig/AppsFlyerDeepLinkConfigData.h"

#include <map>
#include <string>

struct EconomicsConfig;

/// The two built-in configurations, "deep_link_config" always being the current one, and how the
/// current one overrides the economy's configuration in memory.
class AppsFlyerDeepLinkProviderModel {
public:
    static constexpr const char* DefaultGroupId = "inapp_config";
    static constexpr const char* DeeplinkGroupId = "deep_link_config";
    static constexpr const char* DeepLinkMarker = "ad_balance";

    AppsFlyerDeepLinkProviderModel();

    std::string GetLevelsSetName() const { return CurrentConfig().LevelsSet; }
    /// Writes the current configuration's values into the registered economy's configuration (the
    /// one every service reads); nothing while no economy is registered. Nothing is saved.
    void UpdateGameConfigs();
    /// The registered economy's configuration; null while none is registered.
    EconomicsConfig* GetConfig();
    static std::string ConvertOldGroupIdToNew(const std::string& oldId);
    const AppsFlyerDeepLinkConfigData& CurrentConfig() const { return _configs.at(_currentConfig); }

private:
    std::string _currentConfig = DeeplinkGroupId;
    std::map<std::string, AppsFlyerDeepLinkConfigData> _configs;
};
