#pragma once

#include "economy/analytics/AnalyticsCustomPropertiesProvider.h"

#include <memory>
#include <string_view>
#include <vector>

/// The analytics section of the economy's configuration: the providers of custom properties, asked
/// in list order. None is authored.
struct AnalyticsWrapperConfig {
    std::vector<std::shared_ptr<const AnalyticsCustomPropertiesProvider>> CustomPropertiesProviderList;

    /// Each provider in list order.
    void FillWithCustomProperties(std::string_view eventName, JsonMap& properties) const;
};
