#pragma once

#include "platform/signal/ScopedConnection.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/di/IResolvable.h"
#include <memory>

namespace quendel {

class LoggingSettings;

/// The Firebase provider: it starts once the analytics dependency check (shared with the remote
/// configuration) says the dependencies are available, and fails when they never will be.
class FirebaseAnalyticsService final : public AbstractInitializable,
                                       public IAnalytics,
                                       public DependencyInjection::IResolvable {
public:
    static constexpr const char* Name = "Firebase";

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;
    int Priority() const override;
    void Initialize(bool isTrackingEnabled) override;
    std::string ServiceName() const override { return Name; }
    /// Whole numbers go out as integers, floats and doubles as doubles, the rest as text.
    void SendEvent(const std::string& eventName, const JsonMap* properties) override;

private:
    void OnDependencies(bool available);
    void CheckOwnDependencies();

    const LoggingSettings* _loggingSettings = nullptr;
    pr::ScopedConnection _ready;
    pr::ScopedConnection _unavailable;
    /// Read by the dependency client's late answer: expired once the service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace quendel
