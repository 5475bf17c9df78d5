/*
 * Converts between UTC instants, wall-clock readings at a fixed offset, Unix and file times, and
 * ISO 8601 text. The state is one instant in ticks and one offset in minutes; local values are
 * derived by adding the offset, and `FromLocal` subtracts it again. Text comes in through
 * `Iso8601Reader`, which moves one cursor over the fields from left to right and hands the checked
 * reading to `FromLocal`. Text goes out through `ToIso8601`, which splits the local reading at its
 * midnight into date and time.
 */
#include "platform/datetime/DateTime.h"

#include <fmt/format.h>

#include <cstdlib>

namespace pr {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// A tick is 100 ns, so seven decimals express it exactly; the width in `FormatFraction` must
// match.
constexpr int FractionDigits = 7;
// Inclusive and applied to both signs: 14:00 is accepted, 14:01 is not.
constexpr minutes LargestOffset = hours(14);

// Kept as local time, so `LocalTicks` subtracts it from a local reading without any offset
// entering.
const LocalTime YearOne = date::local_days(date::year(1) / 1 / 1);
const UtcTime FileTimeEpoch = date::sys_days(date::year(1601) / 1 / 1);

/// Reads the fixed layout of one ISO 8601 date-time, field by field.
class Iso8601Reader {
public:
    explicit Iso8601Reader(std::string_view text) : _text(text) {}

    DateTimeParseResult Read() {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        // The chain stops at the first field that fails, so `_reason` describes the earliest fault
        // in the text.
        if (!Number(4, year, "a four-digit year") || !Mark('-') || !Number(2, month, "a two-digit month") ||
            !Mark('-') || !Number(2, day, "a two-digit day") || !Mark('T') ||
            !Number(2, hour, "two-digit hours") || !Mark(':') || !Number(2, minute, "two-digit minutes") ||
            !Mark(':') || !Number(2, second, "two-digit seconds")) {
            return Failure();
        }
        const date::year_month_day date{date::year(year), date::month(static_cast<unsigned>(month)),
                                        date::day(static_cast<unsigned>(day))};
        // `ok()` knows month lengths and leap years: 2024-02-29 passes, 2025-02-29 does not. Year
        // 0000 is refused separately, since the date library accepts it.
        if (year < 1 || !date.ok())
            return Failure(fmt::format("there is no date {:04}-{:02}-{:02}", year, month, day));
        // Both 24:00:00 and a leap second written as :60 are refused.
        if (hour > 23 || minute > 59 || second > 59) {
            return Failure(fmt::format("there is no time {:02}:{:02}:{:02}", hour, minute, second));
        }
        Ticks fraction{0};
        minutes offset{0};
        if (!Fraction(fraction) || !Offset(offset)) return Failure();
        // Without this check, text after a valid offset would be silently ignored.
        if (_position != _text.size()) return Failure("unexpected text after the offset");

        const LocalTime local =
            date::local_days(date) + hours(hour) + minutes(minute) + seconds(second) + fraction;
        return {DateTime::FromLocal(local, offset), {}};
    }

private:
    // Takes exactly `digits` digits, with no sign or blank. A longer number leaves its extra digit
    // for the following `Mark` to refuse.
    bool Number(int digits, int& value, std::string_view expected) {
        value = 0;
        for (int i = 0; i < digits; ++i, ++_position) {
            if (_position >= _text.size() || _text[_position] < '0' || _text[_position] > '9') {
                return Fault(fmt::format("expected {}", expected));
            }
            value = value * 10 + (_text[_position] - '0');
        }
        return true;
    }

    bool Mark(char mark) {
        if (_position < _text.size() && _text[_position] == mark) {
            ++_position;
            return true;
        }
        return Fault(fmt::format("expected '{}' at position {}", mark, _position + 1));
    }

    // A missing fraction counts as success and leaves the caller's zero.
    bool Fraction(Ticks& fraction) {
        if (_position >= _text.size() || _text[_position] != '.') return true;
        ++_position;
        std::int64_t value = 0;
        int digits = 0;
        for (; _position < _text.size() && _text[_position] >= '0' && _text[_position] <= '9'; ++_position) {
            if (++digits > FractionDigits) return Fault("more than 7 digits of fractional second");
            value = value * 10 + (_text[_position] - '0');
        }
        if (digits == 0) return Fault("expected digits after the decimal point");
        // Pads to seven digits to get ticks: ".25" reads as 25 with two digits, and five more
        // factors of ten give 2,500,000 ticks, a quarter second.
        for (int i = digits; i < FractionDigits; ++i)
            value *= 10;
        fraction = Ticks(value);
        return true;
    }

    bool Offset(minutes& offset) {
        if (_position < _text.size() && _text[_position] == 'Z') {
            ++_position;
            return true;
        }
        if (_position >= _text.size() || (_text[_position] != '+' && _text[_position] != '-')) {
            return Fault("expected the offset: 'Z', '+HH:MM' or '-HH:MM'");
        }
        const bool negative = _text[_position++] == '-';
        int offsetHours = 0, offsetMinutes = 0;
        if (!Number(2, offsetHours, "two-digit offset hours") || !Mark(':') ||
            !Number(2, offsetMinutes, "two-digit offset minutes")) {
            return false;
        }
        offset = hours(offsetHours) + minutes(offsetMinutes);
        // Minutes need their own check, as "+01:75" adds up to 135 minutes and would pass the
        // limit. Testing before the sign is applied lets one bound serve both directions.
        if (offsetMinutes > 59 || offset > LargestOffset) return Fault("the offset is out of range");
        if (negative) offset = -offset;
        return true;
    }

    bool Fault(std::string reason) {
        _reason = std::move(reason);
        return false;
    }

    // A reason passed in wins; without one, the reason stored by `Fault` is used.
    DateTimeParseResult Failure(std::string reason = {}) const {
        constexpr size_t Shown = 64;
        const std::string_view shown = _text.substr(0, Shown);
        return {std::nullopt,
                fmt::format("'{}{}' is not an ISO 8601 date-time with offset: {}", shown,
                            _text.size() > Shown ? "..." : "", reason.empty() ? _reason : reason)};
    }

    std::string_view _text;
    size_t _position = 0;
    std::string _reason;
};

// Expects a fraction below one second and not negative. 1,234,000 ticks become ".1234000", then
// ".1234"; zero leaves early, as trimming would otherwise leave a lone point.
std::string FormatFraction(Ticks fraction) {
    if (fraction.count() == 0) return {};
    std::string digits = fmt::format(".{:07}", fraction.count());
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// The sign is split off first because division and remainder of a negative total would both be
// negative: -90 minutes gives "-01:30".
std::string FormatOffset(minutes offset) {
    const char sign = offset < minutes(0) ? '-' : '+';
    const auto total = std::abs(offset.count());
    return fmt::format("{}{:02}:{:02}", sign, total / 60, total % 60);
}

} // namespace

DateTime::DateTime(UtcTime instant, std::chrono::minutes offset) : _instant(instant), _offset(offset) {}

// Noon at +02:00 is stored as the instant 10:00 UTC.
DateTime DateTime::FromLocal(LocalTime local, std::chrono::minutes offset) {
    return DateTime(UtcTime(local.time_since_epoch() - offset), offset);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUtc(UtcTime(std::chrono::milliseconds(milliseconds)));
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) { return FromUtc(FileTimeEpoch + Ticks(fileTime)); }

LocalTime DateTime::Local() const { return LocalTime(_instant.time_since_epoch() + _offset); }

std::int64_t DateTime::LocalTicks() const { return (Local() - YearOne).count(); }

// Floor, not truncation: one tick before 1970 gives -1 rather than 0.
std::int64_t DateTime::ToUnixMilliseconds() const {
    return std::chrono::floor<std::chrono::milliseconds>(_instant.time_since_epoch()).count();
}

std::int64_t DateTime::ToFileTime() const { return (_instant - FileTimeEpoch).count(); }

date::year_month_day DateTime::LocalDate() const { return date::year_month_day(date::floor<days>(Local())); }

// Flooring moves to the earlier midnight even before 1970, so the result stays from zero up to,
// but not including, 24 hours.
Ticks DateTime::TimeOfDay() const {
    const LocalTime local = Local();
    return local - date::floor<days>(local);
}

DateTime DateTime::Date() const { return FromLocal(date::floor<days>(Local()), _offset); }

// `operator+` rounds the floating-point span to the nearest tick, so 0.1 seconds moves the instant
// by 1,000,000 ticks.
DateTime DateTime::AddSeconds(double seconds) const { return *this + std::chrono::duration<double>(seconds); }

DateTime DateTime::AddDays(double days) const {
    return *this + std::chrono::duration<double, std::ratio<86400>>(days);
}

std::string DateTime::ToIso8601() const {
    const LocalTime local = Local();
    const auto midnight = date::floor<days>(local);
    const date::year_month_day date(midnight);
    const date::hh_mm_ss<Ticks> time(local - midnight);
    const Ticks fraction = time.subseconds();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       FormatFraction(fraction), FormatOffset(_offset));
}

DateTimeParseResult DateTime::ParseIso8601(std::string_view text) { return Iso8601Reader(text).Read(); }

} // namespace pr
