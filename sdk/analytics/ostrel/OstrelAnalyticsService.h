/*
 * Declares the Ostrel provider, whose resolved settings and user-id source are used when
 * Initialize starts the client.
 */
#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/di/IResolvable.h"

#include <functional>

namespace quendel {

class LoggingSettings;
struct OstrelAnalyticsSettings;

/// The event-analytics provider over the default client instance. Starts at priority 0 and always
/// reports success.
class OstrelAnalyticsService final : public AbstractInitializable,
                                     public IAnalytics,
                                     public DependencyInjection::IResolvable {
public:
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    int Priority() const override { return 0; }
    void Initialize(bool isTrackingEnabled) override;

    std::string ServiceName() const override;
    void SendEvent(const std::string& eventName, const JsonMap* properties) override;
    void SetAbProperties(const std::string& evt, const JsonMap* properties);
    void RemoveAbProperties();
    void SetMinTimeBetweenSessionsMillis(std::int64_t milliseconds);

private:
    // Not owned; null until ResolveDependencies runs, and afterwards if the locator has none
    // bound, so it is checked before use.
    const OstrelAnalyticsSettings* _settings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
    // Empty when there is no AppsFlyer id to read; it must be tested before the call, as an empty
    // std::function throws.
    std::function<std::string()> _userIdSource;
};

} // namespace quendel
