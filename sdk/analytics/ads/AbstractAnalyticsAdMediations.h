#pragma once

#include "sdk/analytics/IAnalyticsAdMediations.h"

#include <string>

namespace quendel {

class IAnalytics;

/// The mediation adapter: the mediation service's start-up and every pre-bid adapter request as
/// events of its provider (borrowed; it outlives the adapter).
class AbstractAnalyticsAdMediations : public IAnalyticsAdMediationsWithCustomAdapters,
                                      public IAnalyticsAdMediations {
public:
    explicit AbstractAnalyticsAdMediations(IAnalytics& analytics) : analytics(analytics) {}

    void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) override;
    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName) override;
    void SendMediationInitFail(const std::string& mediationName) override;

    /// The template with its placeholder replaced by the kind: "reward", "inter", "banner", "unknown".
    static std::string GetAdEventName(const std::string& eventTemplate, AdType adType);

protected:
    IAnalytics& analytics;
};

} // namespace quendel
