/*
 * Passes the game's questions and commands straight to the SDK's static functions and keeps no SDK
 * state of its own, so every answer is as fresh as the call. The outcome of a show travels the
 * other way: the event bridges bound in the constructor carry the SDK's ad events to the callbacks
 * the game has added.
 */
#include "foundation/sdk_wrapper/QuendelWrapperEntity.h"

#include "sdk/ads/QuendelAdvertising.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"
#include "sdk/core/privacy/QuendelPrivacyPolicy.h"

using quendel::QuendelAdvertising;

// Each bridge only keeps the address of its SDK event here; nothing is subscribed until a callback
// is added.
QuendelWrapperEntity::QuendelWrapperEntity()
    : _adLoaded(QuendelAdvertising::OnAdLoaded()), _adClosed(QuendelAdvertising::OnAdClosed()),
      _adShowFailed(QuendelAdvertising::OnAdShowFailed()),
      _rewarded(QuendelAdvertising::OnRewardedVideoAdRewarded()) {}

bool QuendelWrapperEntity::IsInitialized() { return quendel::Quendel::IsInitialized(); }

bool QuendelWrapperEntity::IsAllGdprAccepted() {
    // Asked on every call: the service is bound while the SDK starts.
    const quendel::IPrivacyPolicyService* privacy =
        quendel::Quendel::ServiceLocator().Resolve<quendel::IPrivacyPolicyService>();
    // A service that is not bound yet counts as not accepted. Accepted terms with the TCF step
    // still needed also give false.
    return privacy && privacy->IsGdprAccepted() && !privacy->IsTcfGdprNeeded();
}

// A missing placement becomes an empty string, so a caller cannot tell it from an empty one.
std::string QuendelWrapperEntity::RewardPlacement() {
    return QuendelAdvertising::RewardPlacement().value_or("");
}
std::string QuendelWrapperEntity::InterstitialPlacement() {
    return QuendelAdvertising::InterstitialPlacement().value_or("");
}

bool QuendelWrapperEntity::IsAdAvailable(quendel::AdType adType, const std::string& placement) {
    return QuendelAdvertising::IsAdAvailable(adType, placement);
}
void QuendelWrapperEntity::ShowInterstitialVideo(const std::string& placement) {
    QuendelAdvertising::ShowInterstitialVideo(placement);
}
void QuendelWrapperEntity::ShowRewardVideo(const std::string& placement) {
    QuendelAdvertising::ShowRewardVideo(placement);
}
void QuendelWrapperEntity::DisplayBanner(const std::string& placement) {
    QuendelAdvertising::DisplayBanner(placement);
}
void QuendelWrapperEntity::HideBanner() { QuendelAdvertising::HideBanner(); }

bool QuendelWrapperEntity::IsConsentFormAvailable() {
    return quendel::QuendelPrivacyPolicy::IsConsentFormAvailable();
}
void QuendelWrapperEntity::ShowUpdateConsentForm() { quendel::QuendelPrivacyPolicy::ShowUpdateConsentForm(); }
void QuendelWrapperEntity::ShowPrivacyPolicy() { quendel::QuendelPrivacyPolicy::ShowPrivacyPolicy(); }
void QuendelWrapperEntity::ShowTermsOfUse() { quendel::QuendelPrivacyPolicy::ShowTermsOfUse(); }
