#pragma once

#include "sdk/analytics/IAnalyticsAdMediations.h"
#include "sdk/analytics/IAnalyticsAds.h"

#include <cstdint>
#include <memory>

namespace quendel {

/// The ads domain's fan-out. Ad code calls it like one adapter (it is also every ads interface);
/// providers register their adapters with it.
class IAnalyticsAdsService : public IAnalyticsAds,
                             public IAnalyticsAdMediations,
                             public IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> analyticsAdMediations) = 0;
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) = 0;
    /// Fully watched views of that kind, kept across runs.
    virtual std::int32_t GetFullViewsCount(AdType adType) const = 0;
};

} // namespace quendel
