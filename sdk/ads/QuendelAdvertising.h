#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/ads/IAdvertisingManager.h"

#include <optional>
#include <string>
#include <vector>

namespace quendel {

/// The game's door to ads: availability, show and hide requests, locks, and the ad events by
/// ad type. Its members are static; the one instance the module makes subscribes them to the
/// manager. Without a manager requests are logged and never answered, and availability is false.
class QuendelAdvertising {
public:
    static constexpr const char* AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    /// The first instance subscribes the facade to the manager; a later one does nothing.
    QuendelAdvertising();
    ~QuendelAdvertising();
    QuendelAdvertising(const QuendelAdvertising&) = delete;
    QuendelAdvertising& operator=(const QuendelAdvertising&) = delete;

    static SdkEvent<AdType>& OnAdLoaded();
    static SdkEvent<AdType>& OnAdTryShow();
    static SdkEvent<AdType>& OnAdOpened();
    static SdkEvent<AdType>& OnAdClosed();
    static SdkEvent<AdType>& OnAdClicked();
    static SdkEvent<AdType>& OnAdShowFailed();
    static SdkEvent<>& OnRewardedVideoAdRewarded();

    static std::optional<std::string> RewardPlacement();
    static std::optional<std::string> InterstitialPlacement();
    static std::optional<std::string> BannerPlacement();
    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static void ShowRewardVideo(const std::string& placement, AdActionCallback callback = nullptr);
    static void ShowInterstitialVideo(const std::string& placement, AdActionCallback callback = nullptr);
    static void DisplayBanner(const std::string& placement, AdActionCallback callback = nullptr);
    static void HideBanner(AdActionCallback callback = nullptr);
    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    static void ValidateIntegration();
    static bool IsVideoAdsShowing();
    /// Unsubscribes from the manager, clears the seven events and forgets the instance.
    static void Dispose();
    /// Dispose, and forgets the cached manager too (the end of the SDK's run).
    static void Reset();

private:
    static IAdvertisingManager* AdvertisingManager();
    void Subscribe(IAdvertisingManager& manager);

    static QuendelAdvertising* _instance;
    static IAdvertisingManager* _advertisingManager;
    std::vector<pr::ScopedConnection> _managerConnections;
};

} // namespace quendel
