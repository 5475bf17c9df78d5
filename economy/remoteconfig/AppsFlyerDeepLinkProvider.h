#pragma once

#include "economy/remoteconfig/AppsFlyerDeepLinkProviderModel.h"
#include "economy/remoteconfig/IRemoteConfigProvider.h"

/// The built-in provider: its answers come from the model's current configuration.
class AppsFlyerDeepLinkProvider final : public IRemoteConfigProvider {
public:
    std::string GetLevelSetName() const override { return _model.GetLevelsSetName(); }
    AppsFlyerDeepLinkProviderModel& Model() { return _model; }

private:
    AppsFlyerDeepLinkProviderModel _model;
};
