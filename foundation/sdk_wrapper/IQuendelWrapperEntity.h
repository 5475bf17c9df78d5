#pragma once

#include "foundation/utilities/events/Callback.h"
#include "sdk/ads/AdType.h"

#include <string>

/// A handler of an ad event that names the ad type.
using AdTypeCallback = Callback<void(quendel::AdType)>;
/// A handler of the rewarded video's reward.
using AdRewardedCallback = Callback<void()>;

/// What the game asks of the publisher SDK: whether it has started, the privacy state and pages,
/// and the ads. A callback is removed by the last equal one that was added.
class IQuendelWrapperEntity {
public:
    virtual ~IQuendelWrapperEntity() = default;
    virtual bool IsInitialized() = 0;
    virtual bool IsAllGdprAccepted() = 0;
    virtual std::string RewardPlacement() = 0;
    virtual std::string InterstitialPlacement() = 0;
    virtual void SubscribeOnAdLoaded(const AdTypeCallback& callback) = 0;
    virtual void UnSubscribeOnAdLoaded(const AdTypeCallback& callback) = 0;
    virtual void SubscribeOnAdClosed(const AdTypeCallback& callback) = 0;
    virtual void UnSubscribeOnAdClosed(const AdTypeCallback& callback) = 0;
    virtual void SubscribeOnAdShowFailed(const AdTypeCallback& callback) = 0;
    virtual void UnSubscribeOnAdShowFailed(const AdTypeCallback& callback) = 0;
    virtual void SubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) = 0;
    virtual void UnSubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) = 0;
    virtual bool IsAdAvailable(quendel::AdType adType, const std::string& placement) = 0;
    virtual void ShowInterstitialVideo(const std::string& placement) = 0;
    virtual void ShowRewardVideo(const std::string& placement) = 0;
    virtual void DisplayBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsConsentFormAvailable() = 0;
    virtual void ShowUpdateConsentForm() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsOfUse() = 0;
};
