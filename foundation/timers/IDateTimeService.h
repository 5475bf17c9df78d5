#pragma once

#include "foundation/app/IService.h"
#include "platform/datetime/DateTime.h"

/// The economy's clock: the device's local date and time.
class IDateTimeService : public IService {
public:
    virtual pr::DateTime Now() const = 0;
    /// Today's local midnight.
    virtual pr::DateTime Today() const = 0;
};
