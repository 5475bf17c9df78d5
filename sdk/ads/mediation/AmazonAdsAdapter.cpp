/*
 * Fetches pre-bid answers and puts them on the mediation client's ad units before the ads load
 * there. Initialize resolves the settings and analytics and configures the pre-bid client, so it
 * has to run before the three ad-type requests, which return early without settings. Each of those
 * builds a client request and passes it to the outer RequestAd, which turns answers into ad unit
 * parameters. The inner RequestAd loads the request, waits for it and reports the outcome to
 * analytics. A shared RequestState links the client's callbacks with the waiting coroutine.
 */
#include "sdk/ads/mediation/AmazonAdsAdapter.h"

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/clients/prebid/PrebidClient.h"
#include "platform/loop/Time.h"
#include "sdk/ads/AdNames.h"
#include "sdk/ads/mediation/AppLovinConstants.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/CoroutineRunner.h"
#include "sdk/core/utilities/EngineCoroutinesUtility.h"

#include <fmt/format.h>
#include <optional>

namespace quendel {

namespace {
constexpr const char* AdapterLogName = "AmazonAdsAdapter";

// The hub is looked up on each call and not cached, so a caller has to check for null each time.
pr::clients::PrebidClient* Prebid() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->Prebid() : nullptr;
}
pr::clients::AdMediationClient* Mediation() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->AdMediation() : nullptr;
}
std::string Bool(bool value) { return value ? "True" : "False"; }

/// One request's state, shared with its callbacks. Once the wait has ended the request is closed:
/// a later answer changes nothing, neither the parameters on the ad unit nor the report.
struct RequestState {
    // Set by either callback, this lets the wait end early. isClosed is set by the coroutine after
    // the wait, and the callbacks test it first.
    bool isRequestCompleted = false;
    bool isClosed = false;
    std::optional<pr::clients::PrebidError> error;
    std::optional<pr::clients::PrebidResponse> response;
};

/// Sets one local extra parameter of the ad type on the mediation client's ad unit.
using ParameterSetter = std::function<void(const std::string& name, const std::optional<std::string>& value)>;

// An ad type without a matching format gives nullopt, which makes the outer RequestAd log an error
// and stop before anything is loaded.
std::optional<pr::clients::AdFormat> FormatOf(AdType adType) {
    switch (adType) {
    case AdType::RewardedVideo:
        return pr::clients::AdFormat::Rewarded;
    case AdType::Interstitial:
        return pr::clients::AdFormat::Interstitial;
    case AdType::Banner:
        return pr::clients::AdFormat::Banner;
    default:
        return std::nullopt;
    }
}
} // namespace

void AmazonAdsAdapter::Initialize() {
    if (_isInitialized) return;
    Quendel::Logger().LogInfo("AmazonAdsAdapter: Initializing started.");
    // Set before the client lookup, so a run without the client also counts as initialized and a
    // second call does not repeat the error.
    _isInitialized = true;
    DependencyInjection::ServiceLocator& locator = Quendel::ServiceLocator();
    _coroutineRunner = locator.Resolve<ICoroutineRunner>();
    _amazonSettings = locator.Resolve<AmazonSettings>();
    _loggingSettings = locator.Resolve<LoggingSettings>();
    _analyticsMediationAdsService = locator.Resolve<IAnalyticsAdsService>();
    pr::clients::PrebidClient* client = Prebid();
    if (!client) {
        Quendel::Logger().LogError("AmazonAdsAdapter: the pre-bid client is missing; no bids this run");
        return;
    }
    client->Initialize(_amazonSettings ? _amazonSettings->_appId.CurrentPlatformValue() : std::string());
    // Client logging is on at exactly the Info level, and off when the logging settings are
    // missing.
    client->EnableLogging(_loggingSettings && _loggingSettings->CurrentLogLevel() == LogLevel::Info);
    client->UseGeoLocation(false);
    client->SetMraidPolicyCustom();
    client->SetMediationNetworkMax();
    client->SetMraidSupportedVersions({"1.0", "2.0", "3.0"});
    Quendel::Logger().LogInfo(
        fmt::format("{0}: Amazon is initialized: {1}", AdapterLogName, Bool(client->IsInitialized())) +
        fmt::format(", test mode: {0}", Bool(client->IsTestMode())) +
        fmt::format(", is get location enabled {0}", Bool(client->IsLocationEnabled())));
}

pr::Task<void> AmazonAdsAdapter::RequestBannerAd(std::string adUnitId) {
    if (_isBannerRequested) co_return;
    // The flag is set before the checks below, so the one attempt of the run is spent even when
    // the client or the settings are missing.
    _isBannerRequested = true;
    pr::clients::PrebidClient* client = Prebid();
    if (!client || !_amazonSettings) co_return;
    auto request =
        client->CreateBannerRequest(320, 50, _amazonSettings->_bannerSlotId.CurrentPlatformValue());
    pr::Task<void> banner = RequestAd(AdType::Banner, request, "", BannerRequestTimeout, adUnitId, nullptr);
    co_await banner;
}

pr::Task<void> AmazonAdsAdapter::RequestRewardedAd(std::string adUnitId) {
    if (_isRewardedRequested) co_return;
    _isRewardedRequested = true;
    pr::clients::PrebidClient* client = Prebid();
    if (!client || !_amazonSettings) co_return;
    auto request =
        client->CreateVideoRequest(320, 480, _amazonSettings->_rewardSlotId.CurrentPlatformValue());
    pr::Task<void> rewarded =
        RequestAd(AdType::RewardedVideo, request, "", RewardRequestTimeout, adUnitId, nullptr);
    co_await rewarded;
}

// Tries a video bid first and asks for a static one only if the video brought no answer or an
// error. The two waits run one after the other, so with a 15 second limit each the whole request
// can take about 30 seconds.
pr::Task<void> AmazonAdsAdapter::RequestInterAd(std::string adUnitId) {
    if (_isInterRequested) co_return;
    _isInterRequested = true;
    pr::clients::PrebidClient* client = Prebid();
    if (!client || !_amazonSettings) co_return;
    // Shared ownership is needed because the request's callbacks hold this flag too and may
    // outlive this coroutine's frame.
    auto succeeded = std::make_shared<bool>(false);
    std::function<void(bool)> onVideo = [succeeded](bool ok) { *succeeded = ok; };
    auto video =
        client->CreateVideoRequest(320, 480, _amazonSettings->_interVideoSlotId.CurrentPlatformValue());
    pr::Task<void> videoRequest =
        RequestAd(AdType::Interstitial, video, "Video", InterRequestTimeout, adUnitId, onVideo);
    co_await videoRequest;
    // A time-out never calls onVideo, so the flag is still false and the static request follows. A
    // video answer that comes later is dropped by the closed state and cannot interfere with the
    // static one.
    if (*succeeded) co_return;
    auto still =
        client->CreateInterstitialRequest(_amazonSettings->_interStaticSlotId.CurrentPlatformValue());
    pr::Task<void> staticRequest =
        RequestAd(AdType::Interstitial, still, "Static", InterRequestTimeout, adUnitId, nullptr);
    co_await staticRequest;
}

pr::Task<void> AmazonAdsAdapter::RequestAd(AdType adType, std::shared_ptr<pr::clients::PrebidRequest> request,
                                           std::string type, double timeout, std::string adUnitId,
                                           std::function<void(bool)> isSucceed) {
    const std::optional<pr::clients::AdFormat> format = FormatOf(adType);
    if (!format) {
        Quendel::Logger().LogError(
            fmt::format("{0}: Unsupported AdType: {1}", AdapterLogName, AdTypeToString(adType)));
        co_return;
    }
    // The lambdas keep copies of the format and the ad unit id, since the client may call them
    // after this coroutine has ended. The mediation client is looked up at the time of the answer;
    // without it the parameter is dropped.
    ParameterSetter setParameter = [format, adUnitId](const std::string& name,
                                                      const std::optional<std::string>& value) {
        if (pr::clients::AdMediationClient* client = Mediation())
            client->SetLocalExtraParameter(*format, adUnitId, name, value);
    };
    ErrorHandler onError = [setParameter, isSucceed](const pr::clients::PrebidError& error) {
        setParameter(AppLovinConstants::AmazonAdErrorParameter, error.nativeError);
        if (isSucceed) isSucceed(false);
    };
    SuccessHandler onSuccess = [setParameter, isSucceed](const pr::clients::PrebidResponse& response) {
        // The error parameter is cleared before the response is set, so an earlier error on the
        // same ad unit does not stand beside a good answer.
        setParameter(AppLovinConstants::AmazonAdErrorParameter, std::nullopt);
        setParameter(AppLovinConstants::AmazonAdResponseParameter, response.nativeResponse);
        if (isSucceed) isSucceed(true);
    };
    pr::Task<void> inner =
        RequestAd(adType, std::move(request), std::move(type), timeout, onError, onSuccess);
    co_await inner;
}

// Loads one request and stays suspended until an answer or the time-out, then sends one closing
// report: fail, success or time-out. It knows nothing of ad units; the two handlers carry that
// part.
pr::Task<void> AmazonAdsAdapter::RequestAd(AdType adType, std::shared_ptr<pr::clients::PrebidRequest> request,
                                           std::string type, double timeout, ErrorHandler onError,
                                           SuccessHandler onSuccess) {
    const std::string tag = AdTypeToString(adType) + type;
    Quendel::Logger().LogInfo("AmazonAdsAdapter: Start " + tag + " request");
    auto state = std::make_shared<RequestState>();
    const double start = pr::Time::RealtimeSinceStartup();
    // Both callbacks are attached before Load, so an answer given during the Load call is not
    // missed.
    request->OnFailure([state, tag, onError](const pr::clients::PrebidError& error) {
        if (state->isClosed) return;
        Quendel::Logger().LogWarning("AmazonAdsAdapter: " + tag + ": Failed to request ad: " +
                                     fmt::format("Code: {0} ", error.code) + "Message: " + error.message);
        state->error = error;
        if (onError) onError(error);
        // Completion is flagged last, after the handler has set the ad unit parameters, so whoever
        // awaits this request finds them in place.
        state->isRequestCompleted = true;
    });
    request->OnSuccess([state, tag, onSuccess](const pr::clients::PrebidResponse& response) {
        if (state->isClosed) return;
        Quendel::Logger().LogInfo("AmazonAdsAdapter: " + tag + ": Request succeed.");
        state->response = response;
        if (onSuccess) onSuccess(response);
        state->isRequestCompleted = true;
    });
    // The start report carries -1 as its time because nothing has been measured yet.
    if (_analyticsMediationAdsService)
        _analyticsMediationAdsService->SendCustomAdapterAdRequestStart(GetRequestAdData(adType, type, -1));
    // If the client is gone by now nothing is loaded, and the request ends as a time-out.
    if (pr::clients::PrebidClient* client = Prebid()) client->Load(request);
    std::function<bool()> completed = [state] { return state->isRequestCompleted; };
    pr::Task<void> wait = EngineCoroutinesUtility::WaitWhile(timeout, completed, nullptr);
    co_await wait;
    // The load goes on without this request now; an answer after this point is ignored.
    state->isClosed = true;
    // The difference is taken in double and only then narrowed, so a long uptime does not cost
    // precision: 100001.5 minus 100000.25 gives 1.25.
    const float time = static_cast<float>(pr::Time::RealtimeSinceStartup() - start);
    if (!_analyticsMediationAdsService) co_return;
    // An error takes precedence should both answers have arrived before the wait ended. With
    // neither, the request timed out.
    if (state->error) {
        CustomAdapterRequestAdData data = GetRequestAdData(adType, type, time);
        data.errorCode = state->error->code;
        data.errorMessage = state->error->message;
        _analyticsMediationAdsService->SendCustomAdapterAdRequestFail(data);
    } else if (state->response) {
        _analyticsMediationAdsService->SendCustomAdapterAdRequestSuccess(
            GetRequestAdData(adType, type, time));
    } else {
        _analyticsMediationAdsService->SendCustomAdapterAdRequestTimeout(
            GetRequestAdData(adType, type, time));
    }
}

CustomAdapterRequestAdData AmazonAdsAdapter::GetRequestAdData(AdType adType, const std::string& type,
                                                              float time) const {
    CustomAdapterRequestAdData data;
    data.mediation = AppLovinConstants::ServiceName;
    data.adapter = AppLovinConstants::AmazonAdapterName;
    data.adType = adType;
    data.time = time;
    // Only interstitial requests pass a type, "Video" or "Static"; for banner and rewarded
    // requests the key is left out altogether.
    if (!type.empty()) data.data["type"] = type;
    return data;
}

namespace AmazonSdkHelper {
const std::string& GetNativeApsVersion() {
    // The function-local static lives until the program ends, so callers may keep the returned
    // reference.
    static const std::string version = pr::clients::PrebidClient::kVersion;
    return version;
}
} // namespace AmazonSdkHelper

} // namespace quendel
