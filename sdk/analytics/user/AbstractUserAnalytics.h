#pragma once

#include "sdk/analytics/user/IAnalyticsUser.h"

#include <chrono>
#include <optional>

namespace quendel {

class IAnalytics;

/// The base user adapter: the device profile as "application_start" and each return to the
/// foreground as "app_fg" with the seconds spent in the background. A return with no background
/// before it sends nothing. The provider is borrowed; it outlives the adapter.
class AbstractUserAnalytics : public IAnalyticsUser {
public:
    static constexpr const char* UserInfoEventName = "application_start";

    explicit AbstractUserAnalytics(IAnalytics& analytics) : analytics(analytics) {}

    void SendUserInfo(const IUserAnalyticsInfo& userAnalyticsInfo, const JsonMap& data) override;
    void SendAppBackground() override;
    void SendAppForeground() override;
    void SendQuendelSdkInited(const QuendelInitInfo&) override {}
    void SendCmpClosed(const ICmpInfo&) override {}
    void SendTryShowUpdateCmp(int) override {}

protected:
    IAnalytics& analytics;

private:
    std::optional<std::chrono::system_clock::time_point> _backgroundTimestamp;
};

/// The base conversion adapter: "conversion_info" with "_service" first, then the data's pairs.
class AbstractAnalyticsConversion : public IAnalyticsConversion {
public:
    static constexpr const char* ConversionEventName = "conversion_info";
    static constexpr const char* ServiceParameter = "_service";

    explicit AbstractAnalyticsConversion(IAnalytics& analytics) : analytics(analytics) {}
    void SendConversion(const std::string& serviceName, const JsonMap& data) override;

protected:
    IAnalytics& analytics;
};

/// The UTC time of the engine's clock (the manual clock in tests), else the system's.
std::chrono::system_clock::time_point AnalyticsUtcNow();

} // namespace quendel
