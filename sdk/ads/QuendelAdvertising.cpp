/*
 * Offers a static front to the ad manager. Calls go through a manager pointer that is resolved on
 * first use and then kept, with a fallback when there is none. In the other direction, the first
 * instance built subscribes to the manager's events and passes them on as static events that carry
 * little more than the ad type. Dispose cuts the event side, and Reset also forgets the manager.
 */
#include "sdk/ads/QuendelAdvertising.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

// The one instance that holds the manager subscriptions; null before the first is built and after
// Dispose.
QuendelAdvertising* QuendelAdvertising::_instance = nullptr;
IAdvertisingManager* QuendelAdvertising::_advertisingManager = nullptr;

namespace {
// Shows, hides and integration checks log the message as an error; lock and unlock calls log it as
// information only.
void NotInitialised(bool asError) {
    if (asError)
        Quendel::Logger().LogError(QuendelAdvertising::AdvertisingNotInitialisedMessage);
    else
        Quendel::Logger().LogInfo(QuendelAdvertising::AdvertisingNotInitialisedMessage);
}
} // namespace

// Like the other events here, a function-local static: it is built on first use, so handlers can
// be added before any instance exists.
SdkEvent<AdType>& QuendelAdvertising::OnAdLoaded() {
    static SdkEvent<AdType> event("QuendelAdvertising.OnAdLoaded handler");
    return event;
}
SdkEvent<AdType>& QuendelAdvertising::OnAdTryShow() {
    static SdkEvent<AdType> event("QuendelAdvertising.OnAdTryShow handler");
    return event;
}
SdkEvent<AdType>& QuendelAdvertising::OnAdOpened() {
    static SdkEvent<AdType> event("QuendelAdvertising.OnAdOpened handler");
    return event;
}
SdkEvent<AdType>& QuendelAdvertising::OnAdClosed() {
    static SdkEvent<AdType> event("QuendelAdvertising.OnAdClosed handler");
    return event;
}
SdkEvent<AdType>& QuendelAdvertising::OnAdClicked() {
    static SdkEvent<AdType> event("QuendelAdvertising.OnAdClicked handler");
    return event;
}
SdkEvent<AdType>& QuendelAdvertising::OnAdShowFailed() {
    static SdkEvent<AdType> event("QuendelAdvertising.OnAdShowFailed handler");
    return event;
}
SdkEvent<>& QuendelAdvertising::OnRewardedVideoAdRewarded() {
    static SdkEvent<> event("QuendelAdvertising.OnRewardedVideoAdRewarded handler");
    return event;
}

QuendelAdvertising::QuendelAdvertising() {
    // A second instance stays passive; if it subscribed too, each manager event would be forwarded
    // twice.
    if (_instance) return;
    _instance = this;
    // The manager must be resolvable by now for this instance to forward its events.
    if (IAdvertisingManager* manager = AdvertisingManager()) Subscribe(*manager);
}

QuendelAdvertising::~QuendelAdvertising() {
    // Destroying a passive instance must leave the registered one in place.
    if (_instance == this) _instance = nullptr;
}

// The handlers capture nothing and reach the events through static accessors, so they do not
// depend on this object's address. The connections are kept so that Dispose can drop them.
void QuendelAdvertising::Subscribe(IAdvertisingManager& manager) {
    _managerConnections.emplace_back(manager.OnAdRespond().Add([](const IAdActionParams& record) {
        // A failed load is not forwarded at all; there is no event for it here.
        if (record.ActionResultType() == AdActionResultType::Success) OnAdLoaded().Invoke(record.GetAdType());
    }));
    _managerConnections.emplace_back(manager.OnAdTryShow().Add(
        [](const IAdActionParams& record) { OnAdTryShow().Invoke(record.GetAdType()); }));
    // One manager event splits in two: an opened record with Success raises OnAdOpened, while one
    // with NotAvailable or Error raises OnAdShowFailed.
    _managerConnections.emplace_back(manager.OnAdOpened().Add([](const IAdActionParams& record) {
        if (record.ActionResultType() == AdActionResultType::Success)
            OnAdOpened().Invoke(record.GetAdType());
        else
            OnAdShowFailed().Invoke(record.GetAdType());
    }));
    _managerConnections.emplace_back(manager.OnAdClosed().Add([](const IAdActionParams& record) {
        const AdActionResultType result = record.ActionResultType();
        // Skip still means that an ad was on screen and went away, so it counts as closed; a
        // record with another result, such as Error, is dropped.
        if (result == AdActionResultType::Success || result == AdActionResultType::Skip)
            OnAdClosed().Invoke(record.GetAdType());
    }));
    _managerConnections.emplace_back(manager.OnAdClicked().Add(
        [](const IAdActionParams& record) { OnAdClicked().Invoke(record.GetAdType()); }));
    _managerConnections.emplace_back(manager.OnAdsFullyWatch().Add([](const IAdActionParams& record) {
        // The type is checked because the reward event carries no ad type, so its handlers could
        // not tell a full watch of another kind apart.
        if (record.GetAdType() == AdType::RewardedVideo) OnRewardedVideoAdRewarded().Invoke();
    }));
}

// Only a found manager is kept: after a null result the next call asks the locator again, so early
// calls do no lasting harm.
IAdvertisingManager* QuendelAdvertising::AdvertisingManager() {
    if (!_advertisingManager)
        _advertisingManager = Quendel::GetServiceLocator().Resolve<IAdvertisingManager>();
    return _advertisingManager;
}

// None covers two cases: no manager, or a manager that has no controller for the type.
std::optional<std::string> QuendelAdvertising::RewardPlacement() {
    IAdvertisingManager* manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::RewardedVideo) : std::nullopt;
}
std::optional<std::string> QuendelAdvertising::InterstitialPlacement() {
    IAdvertisingManager* manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::Interstitial) : std::nullopt;
}
std::optional<std::string> QuendelAdvertising::BannerPlacement() {
    IAdvertisingManager* manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::Banner) : std::nullopt;
}

// Without a manager the answer is simply false, and nothing is logged. With one, the question may
// reach the modules as an ad-needed report, so it is more than a plain read.
bool QuendelAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    IAdvertisingManager* manager = AdvertisingManager();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

// With no manager the call ends in the logged error and the callback is not called; the other show
// calls and HideBanner do the same.
void QuendelAdvertising::ShowRewardVideo(const std::string& placement, AdActionCallback callback) {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->TryShowAdByModule(AdType::RewardedVideo, placement, std::move(callback));
    else
        NotInitialised(true);
}
void QuendelAdvertising::ShowInterstitialVideo(const std::string& placement, AdActionCallback callback) {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->TryShowAdByModule(AdType::Interstitial, placement, std::move(callback));
    else
        NotInitialised(true);
}
void QuendelAdvertising::DisplayBanner(const std::string& placement, AdActionCallback callback) {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->TryShowAdByModule(AdType::Banner, placement, std::move(callback));
    else
        NotInitialised(true);
}
void QuendelAdvertising::HideBanner(AdActionCallback callback) {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->TryHideAdByModule(AdType::Banner, std::move(callback));
    else
        NotInitialised(true);
}
// The reason goes to the manager unchanged. With no manager the lock is not remembered, so it has
// to be requested again later.
void QuendelAdvertising::LockAd(AdType adType, const std::string& reason) {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->LockAd(adType, reason);
    else
        NotInitialised(false);
}
void QuendelAdvertising::UnlockAd(AdType adType, const std::string& reason) {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->UnlockAd(adType, reason);
    else
        NotInitialised(false);
}
void QuendelAdvertising::ValidateIntegration() {
    if (IAdvertisingManager* manager = AdvertisingManager())
        manager->ValidateIntegration();
    else
        NotInitialised(true);
}
// Covers whatever the manager counts as full-screen, not just rewarded videos; false when there is
// no manager.
bool QuendelAdvertising::IsVideoAdsShowing() {
    IAdvertisingManager* manager = AdvertisingManager();
    return manager && manager->IsFullScreenAdShowing();
}

void QuendelAdvertising::Dispose() {
    // The connections go first, through the instance pointer, which must still be set here; after
    // that no manager event is forwarded into the cleared events.
    if (_instance) _instance->_managerConnections.clear();
    OnAdLoaded().Clear();
    OnAdTryShow().Clear();
    OnAdOpened().Clear();
    OnAdClosed().Clear();
    OnAdClicked().Clear();
    OnAdShowFailed().Clear();
    OnRewardedVideoAdRewarded().Clear();
    // Lets the next instance built register and subscribe; the object itself is not deleted.
    _instance = nullptr;
}

// Dispose alone keeps the cached manager. Clearing it as well makes the next call resolve one
// afresh, which is needed once the container's manager has been replaced.
void QuendelAdvertising::Reset() {
    Dispose();
    _advertisingManager = nullptr;
}

} // namespace quendel
