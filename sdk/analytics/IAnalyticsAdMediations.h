/*
 * Splits mediation reports into two interfaces, one for start-up and one for pre-bid requests, so
 * that an adapter can take the first without the second. The ads service is handed adapters as the
 * first interface and finds the second by a dynamic cast at registration.
 */
#pragma once

#include "sdk/analytics/ICustomAdapterRequestAdData.h"

#include <string>

namespace quendel {

/// The mediation service's start-up as analytics receives it.
class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;
    virtual void SendMediationInit(const std::string& mediationName, const std::string& version) = 0;
    virtual void SendMediationInitSuccess(const std::string& mediationName) = 0;
    virtual void SendMediationInitFail(const std::string& mediationName) = 0;
};

/// Pre-bid adapter requests as analytics receives them.
class IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual ~IAnalyticsAdMediationsWithCustomAdapters() = default;
    virtual void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) = 0;
};

} // namespace quendel
