/*
 * Declares one report per step of an ad's life, all with the same signature. The ads service
 * relies on that: it hands a pointer to one of these methods to a shared fan-out, so a report with
 * other arguments could not go through it.
 */
#pragma once

#include "sdk/ads/IAdActionParams.h"

namespace quendel {

/// The ad life cycle as analytics receives it; every call carries the module's record.
class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;
    virtual void SendAdRequested(const IAdActionParams& params) = 0;
    virtual void SendAdLoaded(const IAdActionParams& params) = 0;
    virtual void SendAdLoadFailed(const IAdActionParams& params) = 0;
    virtual void SendAdTryShow(const IAdActionParams& params) = 0;
    virtual void SendAdShow(const IAdActionParams& params) = 0;
    virtual void SendAdShowFailed(const IAdActionParams& params) = 0;
    virtual void SendAdNeeded(const IAdActionParams& params) = 0;
    virtual void SendAdFullyWatched(const IAdActionParams& params) = 0;
    virtual void SendAdClosed(const IAdActionParams& params) = 0;
    virtual void SendAdClicked(const IAdActionParams& params) = 0;
    virtual void SendAdImpressionReceived(const IAdActionParams& params) = 0;
};

} // namespace quendel
