#pragma once

#include "sdk/ads/AdType.h"
#include "sdk/ads/mediation/IAppLovinCustomAdapter.h"

#include <functional>
#include <memory>
#include <string>

namespace pr::clients {
class PrebidRequest;
struct PrebidError;
struct PrebidResponse;
} // namespace pr::clients

namespace quendel {

class IAnalyticsAdsService;
class ICoroutineRunner;
class LoggingSettings;
struct AmazonSettings;
struct CustomAdapterRequestAdData;

/// The pre-bid adapter over the pre-bid client: one bid request per ad type and run, bounded by
/// its time-out, handed to the mediation client's ad unit as local extra parameters.
class AmazonAdsAdapter final : public IAppLovinCustomAdapter,
                               public IAppLovinCustomBannerAdapter,
                               public IAppLovinCustomInterAdapter,
                               public IAppLovinCustomRewardedAdapter {
public:
    static constexpr double BannerRequestTimeout = 10;
    static constexpr double InterRequestTimeout = 15;
    static constexpr double RewardRequestTimeout = 15;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    bool IsBannerRequested() const override { return _isBannerRequested; }
    pr::Task<void> RequestBannerAd(std::string adUnitId) override;
    bool IsInterRequested() const override { return _isInterRequested; }
    pr::Task<void> RequestInterAd(std::string adUnitId) override;
    bool IsRewardedRequested() const override { return _isRewardedRequested; }
    pr::Task<void> RequestRewardedAd(std::string adUnitId) override;

    /// The outer request: sets the answer on the ad unit of `adUnitId`; `isSucceed` learns how it
    /// went (none for a request that timed out).
    pr::Task<void> RequestAd(AdType adType, std::shared_ptr<pr::clients::PrebidRequest> request,
                             std::string type, double timeout, std::string adUnitId,
                             std::function<void(bool)> isSucceed);

private:
    using ErrorHandler = std::function<void(const pr::clients::PrebidError&)>;
    using SuccessHandler = std::function<void(const pr::clients::PrebidResponse&)>;
    pr::Task<void> RequestAd(AdType adType, std::shared_ptr<pr::clients::PrebidRequest> request,
                             std::string type, double timeout, ErrorHandler onError,
                             SuccessHandler onSuccess);
    CustomAdapterRequestAdData GetRequestAdData(AdType adType, const std::string& type, float time) const;

    ICoroutineRunner* _coroutineRunner = nullptr;
    const AmazonSettings* _amazonSettings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
    IAnalyticsAdsService* _analyticsMediationAdsService = nullptr;
    bool _isInitialized = false;
    bool _isBannerRequested = false;
    bool _isInterRequested = false;
    bool _isRewardedRequested = false;
};

/// The version of the native pre-bid library, asked once and kept (the debug panel shows it).
namespace AmazonSdkHelper {
const std::string& GetNativeApsVersion();
}

} // namespace quendel
