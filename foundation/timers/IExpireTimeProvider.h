#pragma once

#include "platform/datetime/DateTime.h"

/// What a service with a timed state offers to a countdown widget.
class IExpireTimeProvider {
public:
    virtual ~IExpireTimeProvider() = default;
    /// True with the time left while a timed state runs; false otherwise.
    virtual bool TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const = 0;
};
