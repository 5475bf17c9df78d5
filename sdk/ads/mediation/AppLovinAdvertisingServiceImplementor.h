#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/ads/IAdvertisingService.h"

#include <vector>

namespace pr::clients {
class AdMediationClient;
struct MediationSdkConfiguration;
} // namespace pr::clients

namespace quendel {

class IAppLovinCustomAdapter;
class IConsentManager;
struct AdvertisingSettings;
struct AppLovinSdkSettings;

/// The mediation service over the ad mediation client: passes the privacy flags, the key and the
/// unit ids, starts the client and reports how the start went; its modules start with the client.
class AppLovinAdvertisingServiceImplementor final : public AbstractInitializable, public IAdvertisingService {
public:
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override;
    std::string ServiceVersion() const override;
    const std::vector<IEventAds*>& SupportedAdsModules() const override { return _supportedAdsModules; }
    void ValidateIntegration() override;

    void AddAdsModule(IEventAds& module) { _supportedAdsModules.push_back(&module); }
    void AddCustomAdapter(IAppLovinCustomAdapter& adapter) { _customAdapters.push_back(&adapter); }
    const std::vector<IAppLovinCustomAdapter*>& CustomAdapters() const { return _customAdapters; }
    bool IsInitialized() const { return _isInitialized; }
    /// The client's country code once it has started.
    std::string CountryCode() const;

    /// The client of this run; none when the program gave the SDK no outside clients.
    static pr::clients::AdMediationClient* Client();

private:
    void OnSdkInitialized(const pr::clients::MediationSdkConfiguration& configuration);
    void ApplyConsent();
    std::vector<std::string> AdUnitIds() const;

    const AdvertisingSettings* _advertisingSettings = nullptr;
    const AppLovinSdkSettings* _appLovinSdkSettings = nullptr;
    IConsentManager* _consentManager = nullptr;
    bool _isInitialized = false;
    std::vector<IEventAds*> _supportedAdsModules;
    std::vector<IAppLovinCustomAdapter*> _customAdapters;
    pr::ScopedConnection _sdkStarted;
    pr::ScopedConnection _consentFormClosed;
};

} // namespace quendel
