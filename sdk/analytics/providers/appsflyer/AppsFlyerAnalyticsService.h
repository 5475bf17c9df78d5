#pragma once

#include "platform/scene/Ref.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/providers/appsflyer/AppsFlyerListener.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/di/IResolvable.h"

namespace quendel {

class LoggingSettings;
struct AppsFlyerSettings;
struct PrivacyPolicySettings;

/// The attribution provider. Prepared when installed (the listener object, the client's
/// initialisation and consent data), started by the manager; always reports success.
class AppsFlyerAnalyticsService final : public AbstractInitializable,
                                        public IAnalytics,
                                        public DependencyInjection::IResolvable {
public:
    static constexpr const char* Name = "AppsFlyer";
    static constexpr const char* ListenerObjectName = "AppsFlyerListener";

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    int Priority() const override { return -1; }
    void PreInitialize();
    void Initialize(bool isTrackingEnabled) override;
    std::string ServiceName() const override { return Name; }
    /// Each property as its text.
    void SendEvent(const std::string& eventName, const JsonMap* properties) override;

private:
    DependencyInjection::ServiceLocator* _locator = nullptr;
    const AppsFlyerSettings* _settings = nullptr;
    const LoggingSettings* _loggingSettings = nullptr;
    const PrivacyPolicySettings* _privacySettings = nullptr;
    pr::Ref<AppsFlyerListener> _listener;
};

} // namespace quendel
