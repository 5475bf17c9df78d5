/*
 * Starts the mediation services that support the current platform and steers banner, interstitial
 * and rewarded video requests to one controller per ad type. Initialize has to run first, because
 * it resolves the controllers that the availability, show and hide paths use. Those paths share
 * the banner wish, the lock reasons and the controllers' showing flags, and the banner is worked
 * out anew when one of these changes in a way that matters to it. Controller reports return
 * through SubscribeController, which refreshes the banner where needed before it passes the event
 * on.
 */
#include "sdk/ads/AdvertisingManager.h"

#include "sdk/ads/AdNames.h"
#include "sdk/ads/BannerController.h"
#include "sdk/ads/InternetReachability.h"
#include "sdk/ads/InterstitialController.h"
#include "sdk/ads/RewardedVideoController.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"

#include <algorithm>
#include <fmt/format.h>

namespace quendel {

namespace {
void LogNotImplemented(AdType adType) {
    Quendel::Logger().LogError(fmt::format("{0} is not implemented!", AdTypeToString(adType)));
}
} // namespace

// The order matters: controllers are subscribed and given their services before a service starts,
// so reports made during the start already have listeners. A controller that is not bound stays
// null, and its ad type then counts as unavailable.
void AdvertisingManager::Initialize() {
    DependencyInjection::ServiceLocator& locator =
        _serviceLocator ? *_serviceLocator : Quendel::ServiceLocator();
    _availableAdvertisingServices.clear();
    // Services that do not support this platform are dropped here, so neither the controllers nor
    // the starter see them.
    std::vector<IAdvertisingService*> services;
    for (IAdvertisingService* service : locator.ResolveMany<IAdvertisingService>())
        if (service->IsSupportedByCurrentPlatform()) services.push_back(service);
    _analyticsAdsService = locator.Resolve<IAnalyticsAdsService>();

    _interstitialController = locator.Resolve<InterstitialController>();
    _rewardedVideoController = locator.Resolve<RewardedVideoController>();
    _bannerController = locator.Resolve<BannerController>();
    // Subscribing comes before the controller's Initialize, so an event raised inside that call is
    // relayed too.
    if (_interstitialController) {
        SubscribeController(*_interstitialController);
        _interstitialController->Initialize(services);
    }
    if (_rewardedVideoController) {
        SubscribeController(*_rewardedVideoController);
        _rewardedVideoController->Initialize(services);
    }
    if (_bannerController) {
        SubscribeController(*_bannerController);
        _bannerController->Initialize(services);
    }

    IInitObserver* observer = Quendel::ServiceLocator().Resolve<IInitObserver>();
    std::vector<IInitializable*> starting;
    for (IAdvertisingService* service : services) {
        Quendel::Logger().LogInfo("AdvertisingManager: " + service->ServiceName() + " Initialization");
        if (_analyticsAdsService)
            _analyticsAdsService->SendMediationInit(service->ServiceName(), service->ServiceVersion());
        // Stored before the start below, so a service that reports at once is still heard. The map
        // holds one connection per service, which OnAdServiceInitialized removes after a final
        // status.
        _serviceConnections[service] = service->OnServiceInitialized().Add(
            [this, service](IInitializable*, InitializationStatus status) {
                OnAdServiceInitialized(*service, status);
            });
        if (observer)
            observer->SubscribeToInitializer(*service, ModuleType::Advertising, service->ServiceName());
        starting.push_back(service);
    }
    // Handed over in one call after the loop, when the service subscriptions are in place.
    ServicesInitializer::Initialize(starting, IsTrackingEnabled());
}

// The settings are resolved on first use and then kept, so they must be bound before Initialize
// runs; the module installer does this just before it starts the manager. With no settings bound,
// tracking counts as disabled and the lookup is tried again next time.
bool AdvertisingManager::IsTrackingEnabled() {
    if (!_advertisingManagerSettings) {
        DependencyInjection::ServiceLocator& locator =
            _serviceLocator ? *_serviceLocator : Quendel::ServiceLocator();
        _advertisingManagerSettings = locator.Resolve<IAdvertisingManagerSettings>();
    }
    return _advertisingManagerSettings && _advertisingManagerSettings->IsTrackingEnabled();
}

// Relays six controller events to the manager's own; OnAdRequested is not among them. The lambdas
// capture this, so their connections are kept in a member of the manager.
void AdvertisingManager::SubscribeController(AdvertisingControllerBase& controller) {
    _connections.emplace_back(controller.OnAdRespond().Add([this](const IAdActionParams& record) {
        // A banner that has just loaded may be one already asked for, so a successful load tries
        // to show it.
        if (record.GetAdType() == AdType::Banner && record.ActionResultType() == AdActionResultType::Success)
            UpdateBannerVisibility();
        _onAdRespond.Invoke(record);
    }));
    _connections.emplace_back(controller.OnAdClosed().Add([this](const IAdActionParams& record) {
        // RunShowStep hid the banner for the full-screen ad, and this brings it back if it is
        // still wanted. The controller must have cleared its showing flag before it raises the
        // event, or the availability check fails and the banner stays hidden.
        if (record.GetAdType() == AdType::RewardedVideo || record.GetAdType() == AdType::Interstitial)
            UpdateBannerVisibility();
        _onAdClosed.Invoke(record);
    }));
    _connections.emplace_back(
        controller.OnAdTryShow().Add([this](const IAdActionParams& record) { _onAdTryShow.Invoke(record); }));
    _connections.emplace_back(
        controller.OnAdOpened().Add([this](const IAdActionParams& record) { _onAdOpened.Invoke(record); }));
    _connections.emplace_back(
        controller.OnAdClick().Add([this](const IAdActionParams& record) { _onAdClicked.Invoke(record); }));
    _connections.emplace_back(controller.OnAdsFullyWatch().Add(
        [this](const IAdActionParams& record) { _onAdsFullyWatch.Invoke(record); }));
}

// Only success and failure are final. A service that first warns and then succeeds therefore sends
// one success report to analytics and nothing for the warning.
void AdvertisingManager::OnAdServiceInitialized(IAdvertisingService& service, InitializationStatus status) {
    if (status == InitializationStatus::Success) {
        if (_analyticsAdsService) _analyticsAdsService->SendMediationInitSuccess(service.ServiceName());
    } else if (status == InitializationStatus::Failed) {
        if (_analyticsAdsService) _analyticsAdsService->SendMediationInitFail(service.ServiceName());
    } else {
        // A warning (an offline start) is not the end: the service may still start and report.
        return;
    }
    // Ends the subscription after the final status, so a repeated report is not counted twice.
    _serviceConnections.erase(&service);
}

void AdvertisingManager::AvailableServicesOnCollectionChanged(IInitializable* service, bool added) {
    auto* advertising = dynamic_cast<IAdvertisingService*>(service);
    if (!advertising) return;
    // The dereferenced pointer gives the concrete class, not the interface, and GetService
    // searches by that same key. Two services of one class would share a single entry, the later
    // replacing the earlier.
    const std::type_index type = typeid(*advertising);
    if (!added) {
        _availableAdvertisingServices.erase(type);
        return;
    }
    _availableAdvertisingServices[type] = advertising;
    // A banner wished before any service had started comes up once the new service's modules
    // have started, which they do right after this report.
    std::weak_ptr<bool> alive = _alive;
    MainThreadDispatcher::Enqueue([this, alive] {
        if (!alive.expired()) UpdateBannerVisibility();
    });
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return (_interstitialController && _interstitialController->IsShowing()) ||
           (_rewardedVideoController && _rewardedVideoController->IsShowing());
}

bool AdvertisingManager::IsBannerShowing() const {
    return _bannerController && _bannerController->IsShowing();
}

// A type is locked while at least one reason remains; a type without an entry is never locked.
bool AdvertisingManager::IsLocked(AdType adType) const {
    auto found = _lockAdReasons.find(adType);
    return found != _lockAdReasons.end() && !found->second.empty();
}

// Full-screen ads also need a network connection. A banner is judged without that test, so being
// offline does not by itself hide one.
bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    switch (adType) {
    case AdType::RewardedVideo:
    case AdType::Interstitial:
        return IsInternetReachable() && IsTypeAvailable(adType, placement);
    case AdType::Banner:
        return IsTypeAvailable(adType, placement);
    default:
        LogNotImplemented(adType);
        return false;
    }
}

bool AdvertisingManager::IsTypeAvailable(AdType adType, const std::string& placement) {
    // This applies to banners as well, which is what keeps a banner down while a full-screen ad is
    // on screen.
    if (IsFullScreenAdShowing() || IsLocked(adType)) return false;
    if (adType == AdType::RewardedVideo && _rewardedVideoController) {
        const AdvertisingServiceInfo<RewardedVideoModuleImplementor>* info = nullptr;
        return _rewardedVideoController->IsRewardedVideoAvailable(info, placement);
    }
    if (adType == AdType::Interstitial && _interstitialController) {
        const AdvertisingServiceInfo<InterstitialModuleImplementor>* info = nullptr;
        return _interstitialController->IsInterstitialAvailable(info, placement);
    }
    if (adType == AdType::Banner && _bannerController) {
        const BannerController::Info* info = nullptr;
        return _bannerController->IsBannerAvailable(info);
    }
    return false;
}

// The two empty answers differ: an unsupported ad type gives an empty string and a log line, while
// a supported type whose controller is not bound gives nullopt.
std::optional<std::string> AdvertisingManager::GetPlacementForAdType(AdType adType) {
    const AdvertisingControllerBase* controller = nullptr;
    switch (adType) {
    case AdType::RewardedVideo:
        controller = _rewardedVideoController;
        break;
    case AdType::Interstitial:
        controller = _interstitialController;
        break;
    case AdType::Banner:
        controller = _bannerController;
        break;
    default:
        LogNotImplemented(adType);
        return std::string();
    }
    if (!controller) return std::nullopt;
    return controller->AdvertisingPlacement();
}

void AdvertisingManager::TryShowAdByModule(AdType adType, const std::string& placement,
                                           AdActionCallback callback) {
    if (adType == AdType::Banner) {
        // One show step and one answer: the step's own when it showed the banner, else the reason
        // it could not.
        if (RunShowStep(adType, placement, callback)) return;
        // The step received a copy of the callback and left it uncalled, so it can be answered
        // here. Offline gives NoInternet; online with the banner type locked gives NotAvailable.
        if (callback)
            callback(IsInternetReachable() ? AdActionResultType::NotAvailable
                                           : AdActionResultType::NoInternet);
        return;
    }
    // Tested apart from the availability check, which also covers the network, so that the caller
    // can tell NoInternet from NotAvailable.
    if (!IsInternetReachable()) {
        if (callback) callback(AdActionResultType::NoInternet);
        return;
    }
    if (!IsAdTypeAvailable(adType, placement)) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    RunShowStep(adType, placement, std::move(callback));
}

bool AdvertisingManager::RunShowStep(AdType adType, const std::string& placement, AdActionCallback callback) {
    switch (adType) {
    case AdType::RewardedVideo:
        // Hides the banner but leaves the wish set, so the closing of the video can restore it.
        if (_bannerController) _bannerController->HideBanner(nullptr);
        if (_rewardedVideoController) _rewardedVideoController->ShowVideo(placement, std::move(callback));
        return true;
    case AdType::Interstitial:
        if (_bannerController) _bannerController->HideBanner(nullptr);
        if (_interstitialController)
            _interstitialController->ShowInterstitial(placement, std::move(callback));
        return true;
    case AdType::Banner:
        // The wish is recorded before the attempt and survives its failure. A later load, unlock
        // or closed full-screen ad can then show the banner, without calling the callback of this
        // request.
        _isNeedShowBanner = true;
        if (_bannerController) _bannerController->SetAdvertisingPlacement(placement);
        return UpdateBannerVisibility(placement, std::move(callback));
    default:
        LogNotImplemented(adType);
        return false;
    }
}

// Brings the banner in line with the wish, the locks and availability. For example, with a wish
// set and one lock reason added, IsLocked makes the banner unavailable and it is hidden; once that
// reason is removed, the same call shows it again if a service has one.
bool AdvertisingManager::UpdateBannerVisibility(const std::string& placement, AdActionCallback callback) {
    if (!_bannerController) return false;
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement)) {
        _bannerController->ShowBanner(placement, std::move(callback));
        return true;
    }
    _bannerController->HideBanner(nullptr);
    return false;
}

// Used when state changes without a request behind it, so it reuses the stored placement and has
// no callback to answer.
void AdvertisingManager::UpdateBannerVisibility() {
    if (_bannerController) UpdateBannerVisibility(_bannerController->AdvertisingPlacement(), nullptr);
}

void AdvertisingManager::TryHideAdByModule(AdType adType, AdActionCallback callback) {
    switch (adType) {
    case AdType::RewardedVideo:
        if (_rewardedVideoController) _rewardedVideoController->HideRewardedVideo(callback);
        break;
    case AdType::Interstitial:
        if (_interstitialController) _interstitialController->HideInterstitial(callback);
        break;
    case AdType::Banner:
        // Clears the wish as well, unlike the hide before a full-screen ad, so later events do not
        // bring the banner back.
        _isNeedShowBanner = false;
        if (_bannerController) _bannerController->HideBanner(callback);
        break;
    default:
        LogNotImplemented(adType);
        break;
    }
}

void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    auto found = _lockAdReasons.find(adType);
    if (found == _lockAdReasons.end()) return;
    // Duplicates are kept on purpose of counting: the same reason locked twice needs two unlocks.
    found->second.push_back(reason);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    auto found = _lockAdReasons.find(adType);
    if (found == _lockAdReasons.end()) return;
    std::vector<std::string>& reasons = found->second;
    // Removes one occurrence only, and an unknown reason changes nothing. With the same reason
    // stored twice, the first unlock leaves one entry and the type stays locked.
    if (auto at = std::find(reasons.begin(), reasons.end(), reason); at != reasons.end()) reasons.erase(at);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

// Covers only the services currently reported as available, so a call before any has started logs
// the error and checks nothing.
void AdvertisingManager::ValidateIntegration() {
    if (_availableAdvertisingServices.empty()) {
        Quendel::Logger().LogError("Empty list of available advertising services!");
        return;
    }
    for (const auto& [type, service] : _availableAdvertisingServices) {
        Quendel::Logger().LogInfo("Start validating integration for " + service->ServiceName());
        service->ValidateIntegration();
    }
}

} // namespace quendel
