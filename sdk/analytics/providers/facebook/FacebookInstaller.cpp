/*
 * Registers the Facebook installer with the service locator, so its provider can be bound.
 */
#include "sdk/analytics/providers/facebook/FacebookInstaller.h"

#include "sdk/core/Quendel.h"

namespace quendel {

void FacebookAnalyticsConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<FacebookInstaller>());
}

} // namespace quendel
