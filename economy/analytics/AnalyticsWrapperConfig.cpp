/*
 * Runs the providers over one shared map, so a later one can overwrite an earlier one's values.
 */
#include "economy/analytics/AnalyticsWrapperConfig.h"

void AnalyticsWrapperConfig::FillWithCustomProperties(std::string_view eventName, JsonMap& properties) const {
    for (const auto& provider : CustomPropertiesProviderList)
        if (provider) provider->FillWithCustomProperties(eventName, properties);
}
