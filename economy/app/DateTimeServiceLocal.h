#pragma once

#include "foundation/timers/IDateTimeService.h"
#include "platform/datetime/Calendar.h"

/// The economy's clock: the device's local date and time, read through the device calendar.
class DateTimeServiceLocal final : public IDateTimeService {
public:
    /// `calendar` must outlive the service.
    explicit DateTimeServiceLocal(const pr::Calendar& calendar) : _calendar(calendar) {}

    pr::DateTime Now() const override { return _calendar.Now(); }
    pr::DateTime Today() const override { return _calendar.Today(); }

private:
    const pr::Calendar& _calendar;
};
