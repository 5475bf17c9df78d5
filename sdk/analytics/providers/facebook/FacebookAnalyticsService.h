#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/IInitializable.h"

namespace quendel {

/// The Facebook SDK as a provider: it starts the SDK with limited data use and reports whether
/// the SDK came up. It takes no events and has no adapters.
class FacebookAnalyticsService final : public AbstractInitializable, public IAnalytics {
public:
    static constexpr const char* Name = "Facebook";

    int Priority() const override;
    void Initialize(bool isTrackingEnabled) override;
    std::string ServiceName() const override { return Name; }
    void SendEvent(const std::string& eventName, const JsonMap* properties) override;
};

} // namespace quendel
