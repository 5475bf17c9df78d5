#pragma once

#include "foundation/sdk_wrapper/IQuendelWrapperEntity.h"
#include "foundation/utilities/events/Event.h"

#include <memory>

/// The stand-alone entity for tests: the SDK is started, every privacy question says yes, every
/// ad is available, and a shown ad answers half a second of game time later (an interstitial with
/// its close, a rewarded video with its reward and no close); the other ad events never come.
class QuendelWrapperEntityMock final : public IQuendelWrapperEntity {
public:
    static constexpr int ShowDelayMilliseconds = 500;

    bool IsInitialized() override { return true; }
    bool IsAllGdprAccepted() override { return true; }
    std::string RewardPlacement() override { return {}; }
    std::string InterstitialPlacement() override { return {}; }
    void SubscribeOnAdLoaded(const AdTypeCallback&) override {}
    void UnSubscribeOnAdLoaded(const AdTypeCallback&) override {}
    void SubscribeOnAdClosed(const AdTypeCallback& callback) override {
        _lists->ActionAdClosed.Add(callback);
    }
    void UnSubscribeOnAdClosed(const AdTypeCallback& callback) override {
        _lists->ActionAdClosed.Remove(callback);
    }
    void SubscribeOnAdShowFailed(const AdTypeCallback&) override {}
    void UnSubscribeOnAdShowFailed(const AdTypeCallback&) override {}
    void SubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) override {
        _lists->ActionRewardedVideoAdRewarded.Add(callback);
    }
    void UnSubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) override {
        _lists->ActionRewardedVideoAdRewarded.Remove(callback);
    }
    bool IsAdAvailable(quendel::AdType, const std::string&) override { return true; }
    void ShowInterstitialVideo(const std::string& placement) override;
    void ShowRewardVideo(const std::string& placement) override;
    void DisplayBanner(const std::string&) override {}
    void HideBanner() override {}
    bool IsConsentFormAvailable() override { return true; }
    void ShowUpdateConsentForm() override {}
    void ShowPrivacyPolicy() override {}
    void ShowTermsOfUse() override {}

    /// The callback lists, shared with the shows under way so that a show outliving the mock
    /// calls nothing.
    struct Lists {
        Event<quendel::AdType> ActionAdClosed;
        Event<> ActionRewardedVideoAdRewarded;
    };

private:
    std::shared_ptr<Lists> _lists = std::make_shared<Lists>();
};
