#pragma once

#include "foundation/sdk_wrapper/IQuendelWrapperEntity.h"
#include "foundation/sdk_wrapper/SdkEventBridge.h"

/// The entity over the real SDK: every call goes to the SDK's facades and services.
class QuendelWrapperEntity final : public IQuendelWrapperEntity {
public:
    QuendelWrapperEntity();

    bool IsInitialized() override;
    /// The terms are accepted and the consent-framework step is not needed any more.
    bool IsAllGdprAccepted() override;
    std::string RewardPlacement() override;
    std::string InterstitialPlacement() override;
    void SubscribeOnAdLoaded(const AdTypeCallback& callback) override { _adLoaded.Add(callback); }
    void UnSubscribeOnAdLoaded(const AdTypeCallback& callback) override { _adLoaded.Remove(callback); }
    void SubscribeOnAdClosed(const AdTypeCallback& callback) override { _adClosed.Add(callback); }
    void UnSubscribeOnAdClosed(const AdTypeCallback& callback) override { _adClosed.Remove(callback); }
    void SubscribeOnAdShowFailed(const AdTypeCallback& callback) override { _adShowFailed.Add(callback); }
    void UnSubscribeOnAdShowFailed(const AdTypeCallback& callback) override {
        _adShowFailed.Remove(callback);
    }
    void SubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) override {
        _rewarded.Add(callback);
    }
    void UnSubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) override {
        _rewarded.Remove(callback);
    }
    bool IsAdAvailable(quendel::AdType adType, const std::string& placement) override;
    /// The shows pass no completion callback: the game learns how an ad ended from the ad events.
    void ShowInterstitialVideo(const std::string& placement) override;
    void ShowRewardVideo(const std::string& placement) override;
    void DisplayBanner(const std::string& placement) override;
    void HideBanner() override;
    bool IsConsentFormAvailable() override;
    void ShowUpdateConsentForm() override;
    void ShowPrivacyPolicy() override;
    void ShowTermsOfUse() override;

private:
    SdkEventBridge<quendel::AdType> _adLoaded;
    SdkEventBridge<quendel::AdType> _adClosed;
    SdkEventBridge<quendel::AdType> _adShowFailed;
    SdkEventBridge<> _rewarded;
};
