/*
 * Declares the point where ad requests and ad reports meet: requests go down to one controller per
 * ad type, and controller events come back up through the manager's own events. The base class
 * that starts the services reports which are available, and GetService looks them up by class.
 * Controllers, services, settings and analytics are held as plain pointers and are not deleted
 * here. Subscriptions are held as members, so they end with the manager.
 */
#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/ads/IAdvertisingManager.h"
#include "sdk/ads/IAdvertisingService.h"
#include "sdk/core/ServicesInitializer.h"
#include "sdk/core/di/IResolvable.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace quendel {

class BannerController;
class IAnalyticsAdsService;
class InterstitialController;
class RewardedVideoController;

/// Owns the wish to show a banner and the locks, answers availability, hands shows and hides to
/// the controllers and relays their events upward.
class AdvertisingManager final : public ServicesInitializer,
                                 public IAdvertisingManager,
                                 public DependencyInjection::IResolvable {
public:
    SdkEvent<const IAdActionParams&>& OnAdRespond() override { return _onAdRespond; }
    SdkEvent<const IAdActionParams&>& OnAdTryShow() override { return _onAdTryShow; }
    SdkEvent<const IAdActionParams&>& OnAdOpened() override { return _onAdOpened; }
    SdkEvent<const IAdActionParams&>& OnAdClosed() override { return _onAdClosed; }
    SdkEvent<const IAdActionParams&>& OnAdClicked() override { return _onAdClicked; }
    SdkEvent<const IAdActionParams&>& OnAdsFullyWatch() override { return _onAdsFullyWatch; }

    // Keeps only the address, so the locator must outlive its use here. Without this call,
    // Initialize falls back on the SDK's own container.
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override {
        _serviceLocator = &locator;
    }
    void Initialize() override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    std::optional<std::string> GetPlacementForAdType(AdType adType) override;
    void TryShowAdByModule(AdType adType, const std::string& placement, AdActionCallback callback) override;
    void TryHideAdByModule(AdType adType, AdActionCallback callback) override;
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;
    void ValidateIntegration() override;
    bool IsFullScreenAdShowing() const override;
    // Forwards the interface's question to the base class that starts the services; the installer
    // polls it to learn when the start is over.
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    bool IsBannerShowing() const;
    /// An available service of that concrete type, or none.
    template <class T> T* GetService() const;

protected:
    // Keeps the map of available services current and, after an addition, queues a banner refresh
    // on the main thread.
    void AvailableServicesOnCollectionChanged(IInitializable* service, bool added) override;

private:
    void SubscribeController(AdvertisingControllerBase& controller);
    void OnAdServiceInitialized(IAdvertisingService& service, InitializationStatus status);
    bool IsTypeAvailable(AdType adType, const std::string& placement);
    /// False when the step did not take the callback (a banner it could not show, an unknown type).
    bool RunShowStep(AdType adType, const std::string& placement, AdActionCallback callback);
    /// True when the banner show took the callback; a hide never calls it.
    bool UpdateBannerVisibility(const std::string& placement, AdActionCallback callback);
    // Refreshes the banner with the placement last stored in its controller.
    void UpdateBannerVisibility();
    bool IsLocked(AdType adType) const;
    bool IsTrackingEnabled();

    SdkEvent<const IAdActionParams&> _onAdRespond{"OnAdRespond handler"};
    SdkEvent<const IAdActionParams&> _onAdTryShow{"OnAdTryShow handler"};
    SdkEvent<const IAdActionParams&> _onAdOpened{"OnAdOpened handler"};
    SdkEvent<const IAdActionParams&> _onAdClosed{"OnAdClosed handler"};
    SdkEvent<const IAdActionParams&> _onAdClicked{"OnAdClicked handler"};
    SdkEvent<const IAdActionParams&> _onAdsFullyWatch{"OnAdsFullyWatch handler"};
    // The three controllers are resolved in Initialize and may stay null, so each use tests them
    // first.
    BannerController* _bannerController = nullptr;
    InterstitialController* _interstitialController = nullptr;
    RewardedVideoController* _rewardedVideoController = nullptr;
    DependencyInjection::ServiceLocator* _serviceLocator = nullptr;
    IAdvertisingManagerSettings* _advertisingManagerSettings = nullptr;
    // Keyed by the concrete class of each service, which allows one entry per class.
    std::map<std::type_index, IAdvertisingService*> _availableAdvertisingServices;
    // True from a banner request until a banner hide request, whether or not a banner is on screen
    // in between.
    bool _isNeedShowBanner = false;
    // The keys are fixed here, and LockAd and UnlockAd ignore a type that has none. A new ad type
    // needs an entry before it can be locked.
    std::map<AdType, std::vector<std::string>> _lockAdReasons{
        {AdType::Banner, {}}, {AdType::Interstitial, {}}, {AdType::RewardedVideo, {}}};
    IAnalyticsAdsService* _analyticsAdsService = nullptr;
    // Declared after the events and the state its handlers use. Members are destroyed in reverse
    // order, so the connections go before what those handlers touch.
    std::vector<pr::ScopedConnection> _connections;
    // Holds a service only until it reports success or failure.
    std::map<IAdvertisingService*, pr::ScopedConnection> _serviceConnections;
    /// Read by work handed to the main-thread queue: expired once this manager is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Finds an exact class match only: asking for a base class or an interface of an available service
// gives null.
template <class T> T* AdvertisingManager::GetService() const {
    auto found = _availableAdvertisingServices.find(typeid(T));
    return found == _availableAdvertisingServices.end() ? nullptr : dynamic_cast<T*>(found->second);
}

} // namespace quendel
