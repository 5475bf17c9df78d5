#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/di/IResolvable.h"

namespace quendel {

class LoggingSettings;
struct AppMetricaSettings;

/// The AppMetrica provider: starts first and reports success at once; each event goes out with
/// its properties as JSON text and the buffer is sent right after.
class AppMetricaAnalyticsService final : public AbstractInitializable,
                                         public IAnalytics,
                                         public DependencyInjection::IResolvable {
public:
    static constexpr const char* Name = "AppMetrica";

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    int Priority() const override;
    void Initialize(bool isTrackingEnabled) override;
    std::string ServiceName() const override { return Name; }
    void SendEvent(const std::string& eventName, const JsonMap* properties) override;

private:
    const AppMetricaSettings* _settings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
};

} // namespace quendel
