/*
 * Checks a Calendar that turns a clock's UTC time into local time of a named zone. FixedClock
 * supplies the instant, so the tests can stand just before or on a summer time switch. The cases
 * cover the current time and day, local readings that are missing or occur twice, stored times
 * with a foreign offset, unknown zones, and the choice of the machine's zone from its possible
 * sources.
 */
#include "platform/datetime/Calendar.h"

#include "platform/log/LogCapture.h"
#include "platform/loop/IClock.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

using namespace std::chrono_literals;

/// A calendar clock the test sets by hand.
class FixedClock : public IClock {
public:
    double RealtimeSinceStart() const override { return 0.0; }
    std::chrono::system_clock::time_point UtcNow() const override { return _now; }
    // The text must be a valid date-time with offset, because the parse result is dereferenced
    // unchecked. The cast is needed since DateTime counts in 100 ns ticks and the system clock in
    // a unit of its own.
    void Set(std::string_view utcText) {
        _now = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            DateTime::ParseIso8601(utcText).value->Instant());
    }

private:
    std::chrono::system_clock::time_point _now{};
};

// Holds a UTC instant with the expected results of Now and Today in that zone.
struct NowCase {
    const char* zone;
    const char* utc;
    const char* local;
    const char* today;
};

TEST(Calendar, ReadsTheClockInTheZoneAcrossOffsetChanges) {
    // Midnight carries the offset valid at midnight, not the current one: at 03:00+02:00 on the
    // spring day, Today is still 00:00+01:00. The local date counts, not the UTC date: 02:00 UTC
    // less 3 h 30 min is 22:30 in St. John's, so Today is the 25th.
    const NowCase cases[] = {
        // Europe/Berlin goes to summer time at 01:00 UTC on the last Sunday of March...
        {"Europe/Berlin", "2026-03-29T00:59:59.5Z", "2026-03-29T01:59:59.5+01:00",
         "2026-03-29T00:00:00+01:00"},
        {"Europe/Berlin", "2026-03-29T01:00:00Z", "2026-03-29T03:00:00+02:00", "2026-03-29T00:00:00+01:00"},
        // ... and back on the last Sunday of October.
        {"Europe/Berlin", "2026-10-25T00:59:59Z", "2026-10-25T02:59:59+02:00", "2026-10-25T00:00:00+02:00"},
        {"Europe/Berlin", "2026-10-25T01:00:00Z", "2026-10-25T02:00:00+01:00", "2026-10-25T00:00:00+02:00"},
        {"Asia/Kolkata", "2026-12-26T13:10:05Z", "2026-12-26T18:40:05+05:30", "2026-12-26T00:00:00+05:30"},
        {"Asia/Kolkata", "2026-12-26T18:30:00Z", "2026-12-27T00:00:00+05:30", "2026-12-27T00:00:00+05:30"},
        {"America/St_Johns", "2026-12-26T02:00:00Z", "2026-12-25T22:30:00-03:30",
         "2026-12-25T00:00:00-03:30"},
        {"UTC", "2026-12-26T18:40:05.1234567Z", "2026-12-26T18:40:05.1234567+00:00",
         "2026-12-26T00:00:00+00:00"},
    };
    FixedClock clock;
    for (const NowCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.utc);
        Calendar calendar(clock, c.zone);
        // A zone that the machine's database lacks would show here, before it spoils the times
        // below.
        ASSERT_EQ(calendar.ZoneName(), c.zone);
        // Set after the calendar was built, so Now and Today must ask the clock at each call and
        // not remember an earlier time.
        clock.Set(c.utc);
        EXPECT_EQ(calendar.Now().ToIso8601(), c.local);
        EXPECT_EQ(calendar.Today().ToIso8601(), c.today);
    }
}

TEST(Calendar, LocalReadingsOnSwitchDaysResolveToRealInstants) {
    // Left unset, because converting a given local reading does not depend on the current time.
    FixedClock clock;
    Calendar berlin(clock, "Europe/Berlin");
    const auto spring = date::local_days(date::year(2026) / 3 / 29);
    const auto autumn = date::local_days(date::year(2026) / 10 / 25);

    // 02:30 does not exist on the spring day: it lands half an hour after the switch.
    EXPECT_EQ(berlin.FromLocal(spring + 2h + 30min).ToIso8601(), "2026-03-29T03:30:00+02:00");
    // 02:30 happens twice on the autumn day: the earlier one is taken.
    EXPECT_EQ(berlin.FromLocal(autumn + 2h + 30min).ToIso8601(), "2026-10-25T02:30:00+02:00");
    // Midnight plus 18:40 on the spring day is 17 h 40 min of real time after midnight.
    const DateTime midnight = berlin.FromLocal(spring);
    EXPECT_EQ(berlin.FromLocal(spring + 18h + 40min) - midnight, Ticks(17h + 40min));
}

TEST(Calendar, AStoredTimeWithAnotherOffsetReadsAsTheSameInstantInLocalTime) {
    FixedClock clock;
    Calendar berlin(clock, "Europe/Berlin");
    const DateTime stored = *DateTime::ParseIso8601("2026-07-01T08:00:00+05:30").value;
    const DateTime local = berlin.ToLocal(stored);
    // Equality compares instants only, so the text below is what proves the change of offset:
    // 08:00+05:30 is 02:30 UTC, which is 04:30 in Berlin.
    EXPECT_EQ(local, stored);
    EXPECT_EQ(local.ToIso8601(), "2026-07-01T04:30:00+02:00");
    // The day is the one in the calendar's zone, so the result is midnight in Berlin and not at
    // +05:30.
    EXPECT_EQ(berlin.StartOfDay(stored).ToIso8601(), "2026-07-01T00:00:00+02:00");
}

TEST(Calendar, AnUnknownZoneIsLoggedAndTheZoneStays) {
    FixedClock clock;
    clock.Set("2026-12-26T12:00:00Z");
    LogCapture log;
    Calendar calendar(clock, "Asia/Kolkata");
    EXPECT_FALSE(calendar.SetZone("Mars/Olympus_Mons"));
    EXPECT_TRUE(log.Contains("unknown time zone 'Mars/Olympus_Mons'", LogLevel::Error));
    EXPECT_EQ(calendar.ZoneName(), "Asia/Kolkata");
    EXPECT_EQ(calendar.Now().Offset(), 330min);

    // Without an earlier zone to keep, an unknown name leaves the calendar on UTC.
    Calendar fallback(clock, "No/Such_Zone");
    EXPECT_EQ(fallback.Now().ToIso8601(), "2026-12-26T12:00:00+00:00");
}

struct ZoneSourceCase {
    const char* tz;
    const char* etcTimezone;
    const char* localtimeLink;
    const char* expected;
};

TEST(Calendar, ChoosesTheMachineZoneFromItsSources) {
    // The first source that yields a name wins: TZ, then the timezone file, then the target of the
    // localtime link. A leading colon, a path up to zoneinfo/ and surrounding whitespace are
    // dropped, so a file holding only blanks counts as empty. A link that leads outside zoneinfo
    // gives UTC.
    const ZoneSourceCase cases[] = {
        {"Europe/Berlin", "Asia/Kolkata", "/usr/share/zoneinfo/UTC", "Europe/Berlin"},
        {":Europe/Berlin", "", "", "Europe/Berlin"},
        {"/usr/share/zoneinfo/Asia/Kolkata", "", "", "Asia/Kolkata"},
        {"", "Asia/Kolkata\n", "/usr/share/zoneinfo/UTC", "Asia/Kolkata"},
        {"", "  ", "../usr/share/zoneinfo/America/St_Johns", "America/St_Johns"},
        {"", "", "/some/other/file", "UTC"},
        {"", "", "", "UTC"},
    };
    for (const ZoneSourceCase& c : cases) {
        EXPECT_EQ(Calendar::ChooseZoneName(c.tz, c.etcTimezone, c.localtimeLink), c.expected)
            << "TZ='" << c.tz << "' timezone='" << c.etcTimezone << "' link='" << c.localtimeLink << "'";
    }
    // CTest runs the tests with TZ=UTC.
    if (const char* tz = std::getenv("TZ"); tz && std::string_view(tz) == "UTC") {
        // Skipped when the tests run by hand under another TZ, where the default depends on the
        // machine.
        EXPECT_EQ(Calendar::DefaultZoneName(), "UTC");
    }
}

} // namespace
} // namespace pr
