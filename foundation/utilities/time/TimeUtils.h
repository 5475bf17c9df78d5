#pragma once

#include "platform/datetime/DateTime.h"

#include <cstdint>
#include <string_view>

namespace pr {
class Calendar;
}

namespace Utils {

/// Conversions between calendar readings and counts of time.
class TimeUtils final {
public:
    /// Seconds, with fraction, from 0001-01-01 00:00 to the calendar's current local reading.
    static double SecondsNow(const pr::Calendar& calendar);
    /// 1970-01-01 00:00:00 UTC plus the text read as milliseconds (a number in the device's current
    /// culture), as a UTC reading. Throws std::invalid_argument when the text is no number and
    /// std::out_of_range when it lies beyond the calendar.
    static pr::DateTime UnixTimestampToDateTime(std::string_view timestamp);
    /// Whole milliseconds from 1970-01-01 00:00:00 UTC, rounded down.
    static std::int64_t ConvertDateTimeToUnixTimestamp(const pr::DateTime& dateTime);
};

} // namespace Utils
