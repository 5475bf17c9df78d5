/*
 * Gives callers static access to ads, consent and privacy pages, with no object to pass around.
 * Every public member goes through the private Entity() and sees it only as an interface. Because
 * they all reach the same entity, a subscription made in one place is on the same object that
 * calls from elsewhere use.
 */
#pragma once

#include "foundation/sdk_wrapper/IQuendelWrapperEntity.h"

/// The game's one door to the publisher SDK: start state, privacy, ads. Each member hands the call
/// to the entity over the real SDK, made on first use and kept for the run.
class QuendelWrapper {
public:
    // Even this query constructs the entity when no other call has done so yet.
    static bool IsInitialized() { return Entity().IsInitialized(); }
    static bool IsAllGdprAccepted() { return Entity().IsAllGdprAccepted(); }
    static std::string RewardPlacement() { return Entity().RewardPlacement(); }
    static std::string InterstitialPlacement() { return Entity().InterstitialPlacement(); }
    static void SubscribeOnAdLoaded(const AdTypeCallback& callback) {
        Entity().SubscribeOnAdLoaded(callback);
    }
    // Needs a callback equal to the one subscribed; since one call removes one entry, a callback
    // added twice takes two calls to remove.
    static void UnSubscribeOnAdLoaded(const AdTypeCallback& callback) {
        Entity().UnSubscribeOnAdLoaded(callback);
    }
    static void SubscribeOnAdClosed(const AdTypeCallback& callback) {
        Entity().SubscribeOnAdClosed(callback);
    }
    static void UnSubscribeOnAdClosed(const AdTypeCallback& callback) {
        Entity().UnSubscribeOnAdClosed(callback);
    }
    static void SubscribeOnAdShowFailed(const AdTypeCallback& callback) {
        Entity().SubscribeOnAdShowFailed(callback);
    }
    static void UnSubscribeOnAdShowFailed(const AdTypeCallback& callback) {
        Entity().UnSubscribeOnAdShowFailed(callback);
    }
    // Unlike the loaded, closed and show-failed events, this one passes no ad type to its
    // callback.
    static void SubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) {
        Entity().SubscribeOnRewardedVideoAdRewarded(callback);
    }
    static void UnSubscribeOnRewardedVideoAdRewarded(const AdRewardedCallback& callback) {
        Entity().UnSubscribeOnRewardedVideoAdRewarded(callback);
    }
    static bool IsAdAvailable(quendel::AdType adType, const std::string& placement) {
        return Entity().IsAdAvailable(adType, placement);
    }
    static void ShowInterstitialVideo(const std::string& placement) {
        Entity().ShowInterstitialVideo(placement);
    }
    static void ShowRewardVideo(const std::string& placement) { Entity().ShowRewardVideo(placement); }
    static void DisplayBanner(const std::string& placement) { Entity().DisplayBanner(placement); }
    static void HideBanner() { Entity().HideBanner(); }
    static bool IsConsentFormAvailable() { return Entity().IsConsentFormAvailable(); }
    static void ShowUpdateConsentForm() { Entity().ShowUpdateConsentForm(); }
    static void ShowPrivacyPolicy() { Entity().ShowPrivacyPolicy(); }
    static void ShowTermsOfUse() { Entity().ShowTermsOfUse(); }

private:
    // Defined in the .cpp so that users of this header do not include the concrete
    // QuendelWrapperEntity.
    static IQuendelWrapperEntity& Entity();
};
