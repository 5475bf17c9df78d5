#pragma once

#include "platform/signal/ScopedConnection.h"
#include "platform/tasks/Flows.h"
#include "sdk/ads/GenericAdModules.h"
#include "sdk/ads/mediation/AppLovinAdActionParams.h"
#include "sdk/ads/mediation/AppLovinAdvertisingServiceImplementor.h"

#include <memory>
#include <vector>

namespace quendel {

class IAppLovinCustomBannerAdapter;
struct AppLovinSdkSettings;

/// The mediation service's banner module: the banner is created at the first show of the run and
/// then loaded and refreshed by the client itself; each load is reported through its callbacks.
class AppLovinBannerModuleImplementor final
    : public GenericBannerModule<AppLovinAdvertisingServiceImplementor>,
      public IAdsInitializer {
public:
    ~AppLovinBannerModuleImplementor() override;
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    void Initialize() override;
    bool IsBannerAvailable() const override { return _isBannerAvailable; }
    void SetIsBannerAvailable(bool available) override { _isBannerAvailable = available; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void LoadBanner(const std::string& placement);

private:
    std::shared_ptr<AppLovinAdActionParams> Record(AdActionResultType result) const {
        return CreateAdActionParameters<AppLovinAdActionParams>(result);
    }
    std::string CountryCode() const;
    void SubscribeToClient();

    const AppLovinSdkSettings* _appLovinSettings = nullptr;
    std::string _adUnitId;
    std::string _bannerAdNetworkName;
    bool _isBannerLoaded = false;
    bool _isBannerSetted = false;
    pr::RoutineHandle _loadCoroutine;
    bool _isBannerAvailable = false;
    std::vector<IAppLovinCustomBannerAdapter*> _customAdapters;
    std::vector<pr::ScopedConnection> _connections;
};

} // namespace quendel
