#pragma once

#include <date/date.h>

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pr {

/// 100 nanoseconds, the resolution of the game's calendar.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// An instant on the UTC time line.
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;
/// A wall-clock reading that belongs to no zone yet.
using LocalTime = date::local_time<Ticks>;

struct DateTimeParseResult;

/// A calendar reading: an instant together with the UTC offset at which it reads as local time.
/// Arithmetic moves the instant and keeps the offset; comparison is by instant, so the same moment
/// written in two zones compares equal. `Calendar` gives readings in a named zone.
class DateTime {
public:
    /// 1970-01-01T00:00:00+00:00.
    DateTime() = default;
    DateTime(UtcTime instant, std::chrono::minutes offset);

    static DateTime FromUtc(UtcTime instant) { return DateTime(instant, std::chrono::minutes(0)); }
    /// The instant whose local reading at `offset` is `local`.
    static DateTime FromLocal(LocalTime local, std::chrono::minutes offset);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// A file time counts 100 ns since 1601-01-01 00:00 UTC.
    static DateTime FromFileTime(std::int64_t fileTime);

    UtcTime Instant() const { return _instant; }
    std::chrono::minutes Offset() const { return _offset; }
    LocalTime Local() const;
    /// The local reading in ticks since 0001-01-01 00:00, the game's "clock reading" of a date-time.
    std::int64_t LocalTicks() const;
    /// Whole milliseconds since 1970-01-01 00:00 UTC, rounded down.
    std::int64_t ToUnixMilliseconds() const;
    std::int64_t ToFileTime() const;

    date::year_month_day LocalDate() const;
    /// The time since local midnight.
    Ticks TimeOfDay() const;
    /// Local midnight of the same date at the same offset. Across a daylight-saving switch the zone's
    /// midnight may have another offset: `Calendar::StartOfDay` knows it.
    DateTime Date() const;

    /// The same instant read at another offset.
    DateTime WithOffset(std::chrono::minutes offset) const { return DateTime(_instant, offset); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    template <typename Rep, typename Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const {
        return DateTime(_instant + std::chrono::round<Ticks>(span), _offset);
    }
    template <typename Rep, typename Period>
    DateTime operator-(std::chrono::duration<Rep, Period> span) const {
        return DateTime(_instant - std::chrono::round<Ticks>(span), _offset);
    }
    Ticks operator-(const DateTime& other) const { return _instant - other._instant; }

    bool operator==(const DateTime& other) const { return _instant == other._instant; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _instant <=> other._instant; }

    /// ISO 8601 extended form with the offset: "2026-12-26T18:40:05.1234567+01:00"; the fraction loses
    /// its trailing zeros and is left out when zero; UTC is written "+00:00".
    std::string ToIso8601() const;
    /// Reads "YYYY-MM-DDTHH:MM:SS", an optional fraction of 1 to 7 digits, then "Z" or "+HH:MM" /
    /// "-HH:MM"; anything else is refused with a message naming the text and the fault.
    static DateTimeParseResult ParseIso8601(std::string_view text);

private:
    UtcTime _instant{};
    std::chrono::minutes _offset{0};
};

/// The answer of parsing a date-time text: the value, or what is wrong with the text.
struct DateTimeParseResult {
    std::optional<DateTime> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

} // namespace pr
