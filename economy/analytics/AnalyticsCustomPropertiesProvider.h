#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <string_view>

/// A configured source of extra properties for named events.
class AnalyticsCustomPropertiesProvider {
public:
    virtual ~AnalyticsCustomPropertiesProvider() = default;
    /// May add properties for `eventName`.
    virtual void FillWithCustomProperties(std::string_view eventName, JsonMap& properties) const = 0;
};
