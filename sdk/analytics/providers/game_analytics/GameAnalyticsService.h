#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/di/IResolvable.h"

namespace pr {
class TemplateRegistry;
}

namespace quendel {

class IAnalyticsManagerSettings;
class LoggingSettings;
struct AdvertisingSettings;
struct GameAnalyticsSettings;

/// The GameAnalytics provider: its object under the analytics host, the client's start and the
/// mediations' impression revenue; always reports success. It takes no events by name.
class GameAnalyticsService final : public AbstractInitializable,
                                   public IAnalytics,
                                   public DependencyInjection::IResolvable {
public:
    static constexpr const char* Name = "GameAnalytics";
    static constexpr const char* TemplateName = "GameAnalytics";

    /// The provider's object template (an empty object that carries the client on a phone).
    static void RegisterTemplate(pr::TemplateRegistry& templates);

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    int Priority() const override;
    void Initialize(bool isTrackingEnabled) override;
    std::string ServiceName() const override { return Name; }
    void SendEvent(const std::string& eventName, const JsonMap* properties) override;

private:
    const AdvertisingSettings* _advertisingSettings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
    const IAnalyticsManagerSettings* _managerSettings = nullptr;
    const GameAnalyticsSettings* _settings = nullptr;
};

} // namespace quendel
