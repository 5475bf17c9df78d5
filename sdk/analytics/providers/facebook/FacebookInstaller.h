#pragma once

#include "sdk/analytics/manager/AbstractAnalyticsInstaller.h"
#include "sdk/analytics/providers/facebook/FacebookAnalyticsService.h"

namespace quendel {

/// Binds the Facebook provider; it registers no adapters.
class FacebookInstaller final
    : public AbstractAnalyticsInstaller<FacebookSDKSettings, FacebookAnalyticsService> {
protected:
    bool IsEnabled() override { return GetAnalyticsSettings()->_isFacebookEnabled; }
};

namespace FacebookAnalyticsConfiguration {
void Configure();
}

} // namespace quendel
