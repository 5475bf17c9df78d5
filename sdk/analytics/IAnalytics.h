#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <string>

namespace quendel {

/// One analytics or attribution provider as the fan-out services see it.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual std::string ServiceName() const = 0;
    /// Properties may be absent (null).
    virtual void SendEvent(const std::string& eventName, const JsonMap* properties) = 0;
};

} // namespace quendel
