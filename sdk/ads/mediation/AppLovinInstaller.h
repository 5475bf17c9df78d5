#pragma once

#include "sdk/ads/AbstractAdvertisingInstaller.h"
#include "sdk/ads/mediation/AppLovinAdvertisingServiceImplementor.h"

namespace quendel {

/// Binds the mediation service with the modules of the enabled ad types and the pre-bid adapter.
class AppLovinInstaller final
    : public AbstractAdvertisingInstaller<AppLovinSdkSettings, AppLovinAdvertisingServiceImplementor> {
protected:
    bool IsEnabled() override { return _advertisingSettings->_isAppLovinEnabled; }
    void InstallAdModules() override;
};

/// The load-time hook that adds the mediation service's installer.
namespace AppLovinAdvertisingConfiguration {
void Configure();
}

} // namespace quendel
