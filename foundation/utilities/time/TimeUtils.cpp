/*
 * Converts between calendar readings, ticks and Unix milliseconds. A tick is a ten-millionth of a
 * second, and both directions go through pr::DateTime. Text is parsed and range-checked before any
 * integer conversion takes place.
 */
#include "foundation/utilities/time/TimeUtils.h"

#include "foundation/utilities/utils/NumberParser.h"
#include "platform/datetime/Calendar.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Utils {

namespace {
constexpr double TicksPerSecond = 1e7;
constexpr double TicksPerMillisecond = 1e4;
// The calendar's readings run from the year 1 to the year 9999.
constexpr double EarliestMilliseconds = -62135596800000.0;
constexpr double LatestMilliseconds = 253402300799999.0;
} // namespace

double TimeUtils::SecondsNow(const pr::Calendar& calendar) {
    // A present-day tick count is above 2^53, so the double holds it only to about ten
    // microseconds.
    return static_cast<double>(calendar.Now().LocalTicks()) / TicksPerSecond;
}

pr::DateTime TimeUtils::UnixTimestampToDateTime(std::string_view timestamp) {
    const auto milliseconds = TryParseDouble(timestamp, NumberStyles::Float, CultureInfo::Current());
    if (!milliseconds)
        throw std::invalid_argument("not a number of milliseconds: '" + std::string(timestamp) + "'");
    // The negated form also rejects NaN, for which both comparisons are false. The limits keep the
    // product below near 2.5e18, which fits in 64 bits, so llround cannot overflow.
    if (!(*milliseconds >= EarliestMilliseconds && *milliseconds <= LatestMilliseconds))
        throw std::out_of_range("milliseconds beyond the calendar: '" + std::string(timestamp) + "'");
    // Fractions of a millisecond survive down to one tick: "1.5" becomes 15000 ticks.
    const pr::Ticks ticks(static_cast<std::int64_t>(std::llround(*milliseconds * TicksPerMillisecond)));
    return pr::DateTime::FromUtc(pr::UtcTime(ticks));
}

std::int64_t TimeUtils::ConvertDateTimeToUnixTimestamp(const pr::DateTime& dateTime) {
    return dateTime.ToUnixMilliseconds();
}

} // namespace Utils
