/*
 * Checks DateTime, an instant paired with a UTC offset. Formatting and parsing are tested against
 * each other, followed by the texts that must be refused, arithmetic, and conversion to other time
 * counts. Equality and ordering look at the instant alone, so tests that care about the offset
 * compare it separately or compare the formatted text.
 */
#include "platform/datetime/DateTime.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

using namespace std::chrono_literals;
using date::local_days;
using date::sys_days;

// The fraction is counted in ticks of 100 ns, so 5000000 is half a second and 1 is the seventh
// decimal.
LocalTime At(date::year_month_day day, std::chrono::hours h, std::chrono::minutes m, std::chrono::seconds s,
             Ticks fraction = Ticks(0)) {
    return local_days(day) + h + m + s + fraction;
}

constexpr date::year_month_day Boxing = date::year(2026) / 12 / 26;

struct FormatCase {
    LocalTime local;
    std::chrono::minutes offset;
    const char* text;
};

TEST(DateTime, FormatsIso8601WithTrimmedFractionAndOffset) {
    // Trailing zeros of the fraction are dropped, so 1200000 ticks print as .12, and a zero
    // fraction loses its point too. Leading zeros stay, so one tick prints as .0000001. An offset
    // of -210 minutes prints as -03:30, one sign for hours and minutes together. The last row lies
    // in the year 10000 when read in UTC and must still survive the round trip.
    const FormatCase cases[] = {
        {At(Boxing, 18h, 40min, 5s, Ticks(1234567)), 60min, "2026-12-26T18:40:05.1234567+01:00"},
        {At(Boxing, 18h, 40min, 5s, Ticks(5000000)), 60min, "2026-12-26T18:40:05.5+01:00"},
        {At(Boxing, 18h, 40min, 5s, Ticks(1200000)), 60min, "2026-12-26T18:40:05.12+01:00"},
        {At(Boxing, 18h, 40min, 5s, Ticks(1)), 60min, "2026-12-26T18:40:05.0000001+01:00"},
        {At(Boxing, 18h, 40min, 5s), 60min, "2026-12-26T18:40:05+01:00"},
        {At(Boxing, 0h, 0min, 0s), 0min, "2026-12-26T00:00:00+00:00"},
        {At(Boxing, 18h, 40min, 5s), 330min, "2026-12-26T18:40:05+05:30"},
        {At(Boxing, 18h, 40min, 5s), 345min, "2026-12-26T18:40:05+05:45"},
        {At(Boxing, 23h, 59min, 59s, Ticks(9999999)), -210min, "2026-12-26T23:59:59.9999999-03:30"},
        {At(date::year(1) / 1 / 1, 0h, 0min, 0s), 0min, "0001-01-01T00:00:00+00:00"},
        {At(date::year(9999) / 12 / 31, 23h, 59min, 59s), -12h, "9999-12-31T23:59:59-12:00"},
    };
    for (const FormatCase& c : cases) {
        const DateTime value = DateTime::FromLocal(c.local, c.offset);
        EXPECT_EQ(value.ToIso8601(), c.text);
        const DateTimeParseResult back = DateTime::ParseIso8601(c.text);
        // Stops the test on a failed parse, since the value is dereferenced next.
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.value->Instant(), value.Instant()) << c.text;
        // Comparing the two values with == would not notice a lost offset.
        EXPECT_EQ(back.value->Offset(), value.Offset()) << c.text;
    }
}

struct ParseCase {
    const char* text;
    const char* canonical;
};

TEST(DateTime, ParsesOtherAcceptedFormsToTheSameInstant) {
    // These are accepted but not written back as they came: Z and -00:00 become +00:00, and zeros
    // at the end of a fraction disappear. The last row uses the largest offset that is accepted;
    // one minute more is among the refused texts below.
    const ParseCase cases[] = {
        {"2026-12-26T17:40:05Z", "2026-12-26T17:40:05+00:00"},
        {"2026-12-26T17:40:05.1Z", "2026-12-26T17:40:05.1+00:00"},
        {"2026-12-26T17:40:05.1230000+00:00", "2026-12-26T17:40:05.123+00:00"},
        {"2026-12-26T17:40:05.0000000+00:00", "2026-12-26T17:40:05+00:00"},
        {"2026-12-26T17:40:05-00:00", "2026-12-26T17:40:05+00:00"},
        {"2024-02-29T12:00:00+14:00", "2024-02-29T12:00:00+14:00"},
    };
    for (const ParseCase& c : cases) {
        const DateTimeParseResult parsed = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error;
        EXPECT_EQ(parsed.value->ToIso8601(), c.canonical);
    }
    EXPECT_EQ(*DateTime::ParseIso8601("2026-12-26T18:40:05+01:00").value,
              *DateTime::ParseIso8601("2026-12-26T17:40:05Z").value);
}

TEST(DateTime, RefusesTextsThatAreNotDateTimesWithOffset) {
    // Covers missing parts, wrong separators or letter case, extra characters, and fields out of
    // range, including days that the month does not have. In the row with a multi-byte character
    // in place of the sign, the literal is split because a hex escape would otherwise take in the
    // digits that follow it.
    const char* texts[] = {
        "",
        "2026-12-26",
        "2026-12-26T18:40:05",
        "2026-12-26 18:40:05Z",
        "2026-12-26t18:40:05Z",
        "2026-12-26T18:40:05z",
        "2026-1-26T18:40:05Z",
        "20261226T184005Z",
        " 2026-12-26T18:40:05Z",
        "2026-12-26T18:40:05Z ",
        "2026-12-26T18:40:05ZZ",
        "-2026-12-26T18:40:05Z",
        "0000-01-01T00:00:00Z",
        "2026-13-01T00:00:00Z",
        "2026-02-29T00:00:00Z",
        "2026-04-31T00:00:00Z",
        "2026-12-26T24:00:00Z",
        "2026-12-26T18:60:00Z",
        "2026-12-26T18:40:60Z",
        "2026-12-26T18:40:05.Z",
        "2026-12-26T18:40:05.12345678Z",
        "2026-12-26T18:40:05,5Z",
        "2026-12-26T18:40:05+0100",
        "2026-12-26T18:40:05+01",
        "2026-12-26T18:40:05+14:01",
        "2026-12-26T18:40:05+01:60",
        "2026-12-26T18:40:05\xef\xbc\x8b"
        "01:00",
        "not a date",
    };
    for (const char* text : texts) {
        const DateTimeParseResult parsed = DateTime::ParseIso8601(text);
        EXPECT_FALSE(parsed) << "accepted: " << text;
        EXPECT_NE(parsed.error.find("is not an ISO 8601 date-time"), std::string::npos) << parsed.error;
    }
    // The general message also names the reason: 2026 is no leap year, while the same day in 2024
    // is accepted above.
    EXPECT_NE(DateTime::ParseIso8601("2026-02-29T00:00:00Z").error.find("no date 2026-02-29"),
              std::string::npos);
    // An overlong input is cut short with dots in the message.
    EXPECT_NE(DateTime::ParseIso8601(std::string(500, '9')).error.find("..."), std::string::npos);
}

TEST(DateTime, ArithmeticMovesTheInstantAndKeepsTheOffset) {
    const DateTime start = DateTime::FromLocal(At(Boxing, 23h, 30min, 0s), 60min);
    const DateTime later = start + 45min;
    EXPECT_EQ(later.ToIso8601(), "2026-12-27T00:15:00+01:00");
    EXPECT_EQ(later - start, Ticks(45min));
    EXPECT_EQ((start - 1s).ToIso8601(), "2026-12-26T23:29:59+01:00");
    EXPECT_EQ(start.AddSeconds(0.25).ToIso8601(), "2026-12-26T23:30:00.25+01:00");
    // Fractions of a day count: 1.5 days are 36 hours, so 23:30 on the 26th goes back to 11:30 on
    // the 25th.
    EXPECT_EQ(start.AddDays(-1.5).ToIso8601(), "2026-12-25T11:30:00+01:00");
    EXPECT_EQ(start.Date().ToIso8601(), "2026-12-26T00:00:00+01:00");
    EXPECT_EQ(start.TimeOfDay(), Ticks(23h + 30min));
    EXPECT_EQ(start.LocalDate(), Boxing);

    // Comparison is by instant: 23:30 at +01:00 is before 23:00 at -01:00 of the same date.
    const DateTime west = DateTime::FromLocal(At(Boxing, 23h, 0min, 0s), -60min);
    // In UTC the two are 22:30 on the 26th and 00:00 on the 27th.
    EXPECT_LT(start, west);
    EXPECT_EQ(start.WithOffset(330min), start);
    // 22:30 UTC plus 5 h 30 min is 04:00 on the next day; the instant is the same, only its
    // reading changes.
    EXPECT_EQ(start.WithOffset(330min).ToIso8601(), "2026-12-27T04:00:00+05:30");
}

TEST(DateTime, ConvertsToTheCountsOtherFormatsUse) {
    const DateTime epoch = DateTime::FromUtc(UtcTime(sys_days(date::year(1970) / 1 / 1)));
    // LocalTicks counts 100 ns steps from the start of year 1: 719162 days of 864000000000 ticks
    // lie before 1970. File time counts the same steps from 1601, which is 134774 days before
    // 1970.
    EXPECT_EQ(epoch.LocalTicks(), 621355968000000000);
    EXPECT_EQ(epoch.ToFileTime(), 116444736000000000);
    EXPECT_EQ(DateTime::FromFileTime(116444736000000000), epoch);
    EXPECT_EQ(DateTime::FromFileTime(0).ToIso8601(), "1601-01-01T00:00:00+00:00");

    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).ToIso8601(), "1970-01-01T00:00:01.5+00:00");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).ToUnixMilliseconds(), 1500);
    // Whole milliseconds are rounded down, also before 1970.
    EXPECT_EQ((epoch + Ticks(19999)).ToUnixMilliseconds(), 1);
    // A millisecond has 10000 ticks, so 19999 ticks give 1. One tick before the epoch gives -1,
    // where plain integer division would cut to 0.
    EXPECT_EQ((epoch - Ticks(1)).ToUnixMilliseconds(), -1);

    // The local reading moves with the offset, the instant does not.
    EXPECT_EQ(epoch.WithOffset(60min).LocalTicks() - epoch.LocalTicks(), Ticks(1h).count());
}

} // namespace
} // namespace pr
