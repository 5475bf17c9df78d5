#pragma once

#include "sdk/core/IInitializable.h"

#include <string>
#include <vector>

namespace quendel {

class IEventAds;

/// A mediation service: its name and version, its ad-type modules, and its start.
class IAdvertisingService : public virtual IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual std::string ServiceVersion() const = 0;
    /// Borrowed: the modules live in the container.
    virtual const std::vector<IEventAds*>& SupportedAdsModules() const = 0;
    virtual void ValidateIntegration() = 0;
};

} // namespace quendel
