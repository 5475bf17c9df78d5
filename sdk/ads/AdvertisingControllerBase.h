#pragma once

#include "sdk/ads/AbstractAdActionParams.h"
#include "sdk/core/SdkEvent.h"

#include <functional>
#include <string>

namespace quendel {

class IAnalyticsAdsService;

/// The answer to a show or hide request; may be empty.
using AdActionCallback = std::function<void(AdActionResultType)>;

/// What every ad controller does with its module's events, whatever the ad type: one log line,
/// the ads analytics report, the controller's own event, and the show request's callback.
class AdvertisingControllerBase {
public:
    static constexpr const char* UnknownPlacement = "Unknown";

    virtual ~AdvertisingControllerBase() = default;

    SdkEvent<const IAdActionParams&>& OnAdRespond() { return _onAdRespond; }
    SdkEvent<const IAdActionParams&>& OnAdRequested() { return _onAdRequested; }
    SdkEvent<const IAdActionParams&>& OnAdTryShow() { return _onAdTryShow; }
    SdkEvent<const IAdActionParams&>& OnAdOpened() { return _onAdOpened; }
    SdkEvent<const IAdActionParams&>& OnAdClosed() { return _onAdClosed; }
    SdkEvent<const IAdActionParams&>& OnAdClick() { return _onAdClick; }
    SdkEvent<const IAdActionParams&>& OnAdsFullyWatch() { return _onAdsFullyWatch; }

    bool IsShowing() const { return _isShowing; }
    const std::string& AdvertisingPlacement() const { return _advertisingPlacement; }
    void SetAdvertisingPlacement(std::string placement) { _advertisingPlacement = std::move(placement); }

protected:
    void ResolveAnalytics();
    void ServiceOnAdRequested(AbstractAdActionParams& record);
    void ServiceOnAdRespond(AbstractAdActionParams& record);
    void ServiceOnAdTryShow(AbstractAdActionParams& record);
    /// The common handling of an opened report; a display failure answers the request with Error.
    void HandleOpened(AbstractAdActionParams& record);
    virtual void AdvertisingServiceOnAdOpened(AbstractAdActionParams& record) { HandleOpened(record); }
    void ServiceOnImpressionDataReceive(AbstractAdActionParams& record);
    void ServiceOnAdClick(AbstractAdActionParams& record);
    void ServiceOnAdFullyWatch(AbstractAdActionParams& record);
    void ServiceOnAdNeeded(AbstractAdActionParams& record);
    void ServiceOnAdClosed(AbstractAdActionParams& record);
    /// Answers the stored callback once and forgets it, so a late report cannot answer it again.
    void AnswerStoredCallback(AdActionResultType result);
    static void Answer(const AdActionCallback& callback, AdActionResultType result);

    bool _isShowing = false;
    AdActionCallback advertisingHideCallback;
    IAnalyticsAdsService* AnalyticsAdsService = nullptr;

private:
    std::string ErrorText(const IAdActionParams& record) const;

    SdkEvent<const IAdActionParams&> _onAdRespond{"OnAdRespond handler"};
    SdkEvent<const IAdActionParams&> _onAdRequested{"OnAdRequested handler"};
    SdkEvent<const IAdActionParams&> _onAdTryShow{"OnAdTryShow handler"};
    SdkEvent<const IAdActionParams&> _onAdOpened{"OnAdOpened handler"};
    SdkEvent<const IAdActionParams&> _onAdClosed{"OnAdClosed handler"};
    SdkEvent<const IAdActionParams&> _onAdClick{"OnAdClick handler"};
    SdkEvent<const IAdActionParams&> _onAdsFullyWatch{"OnAdsFullyWatch handler"};
    std::string _advertisingPlacement = UnknownPlacement;
};

} // namespace quendel
