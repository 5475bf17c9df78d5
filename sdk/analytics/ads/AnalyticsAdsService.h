/*
 * Declares the hub that takes ad, mediation and custom adapter reports and holds the adapters they
 * are meant for. Ad adapters sit in one list per ad kind, so a report reaches its adapters through
 * the kind in its parameters, while mediation adapters are held without regard to kind. The lists
 * hold shared pointers, so a registered adapter stays alive as long as its entry does.
 */
#pragma once

#include "sdk/analytics/IAnalyticsAdsService.h"

#include <map>
#include <string_view>
#include <vector>

namespace quendel {

/// The ads domain's fan-out: ad code calls it like one adapter, and it hands each report to the
/// adapters registered for the record's ad kind. Keeps the fully watched counts in the preferences.
class AnalyticsAdsService final : public IAnalyticsAdsService {
public:
    // Names a stored preference, so a changed text would no longer find the counts saved under the
    // old one.
    static constexpr const char* InterstitialVideoCountKey = "Quendel.InterstitialVideoCount";
    static constexpr const char* RewardedVideoCountKey = "Quendel.RewardedVideoCount";

    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> analyticsAdMediations) override;
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) override;
    std::int32_t GetFullViewsCount(AdType adType) const override;

    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    void SendAdFullyWatched(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;

    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName) override;
    void SendMediationInitFail(const std::string& mediationName) override;

    void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) override;

private:
    using AdsCall = void (IAnalyticsAds::*)(const IAdActionParams&);
    // The operation text travels beside the call because a member pointer carries no name that a
    // log line could show.
    void FanOut(const IAdActionParams& params, std::string_view operation, AdsCall call);
    void IncreaseFullViewsCount(AdType adType);

    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsAds>>> _analyticsAdsByAdType;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _analyticsAdMediations;
    std::vector<std::shared_ptr<IAnalyticsAdMediationsWithCustomAdapters>>
        _analyticsAdMediationsWithCustomAdapters;
};

} // namespace quendel
