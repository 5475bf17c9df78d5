/*
 * Checks the conversions between date times, Unix milliseconds and seconds counted from year one.
 * A manual clock and a named time zone make the current time predictable. The timestamp texts are
 * numbers read in the current culture, which one test changes and then puts back.
 */
#include "foundation/utilities/time/TimeUtils.h"

#include "foundation/utilities/utils/CultureInfo.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/ManualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using Utils::TimeUtils;

// 1969 years of 365 days plus 477 leap days: 718685 + 477 = 719162.
constexpr double DaysFromYearOneTo1970 = 719162;
constexpr double SecondsPerDay = 86400;

TEST(TimeUtils, SecondsNowCountsFromYearOneInLocalTime) {
    pr::ManualClock clock;
    pr::Calendar calendar(clock, "Asia/Kolkata");
    clock.AdvanceSeconds(0.5);
    const double utcSeconds = static_cast<double>(pr::ManualClock::kDefaultStart.time_since_epoch().count());
    // Kolkata is 5.5 hours ahead of UTC, which adds 19800 s; the last 0.5 is the advance of the
    // clock.
    const double expected = DaysFromYearOneTo1970 * SecondsPerDay + utcSeconds + 5.5 * 3600 + 0.5;
    EXPECT_DOUBLE_EQ(TimeUtils::SecondsNow(calendar), expected);
}

TEST(TimeUtils, UnixMillisecondsBothWays) {
    const pr::DateTime read = TimeUtils::UnixTimestampToDateTime("1500");
    EXPECT_EQ(read.Offset(), std::chrono::minutes(0));
    EXPECT_EQ(read.ToIso8601(), "1970-01-01T00:00:01.5+00:00");
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUnixTimestamp(read), 1500);

    // The same instant shown at +05:30 must give the same timestamp, as the offset is not part of
    // it.
    const pr::DateTime elsewhere = read.WithOffset(std::chrono::minutes(330));
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUnixTimestamp(elsewhere), 1500);
    // Fractions go down, not towards zero: -1.5 becomes -2, and 123.9 at the end of the next text
    // becomes 123.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToUnixTimestamp(TimeUtils::UnixTimestampToDateTime("-1.5")), -2);
    EXPECT_EQ(
        TimeUtils::ConvertDateTimeToUnixTimestamp(TimeUtils::UnixTimestampToDateTime("1709294400123.9")),
        1709294400123);
}

TEST(TimeUtils, TimestampIsReadInTheCurrentCulture) {
    Utils::CultureInfo commaCulture;
    commaCulture.name = "de-DE";
    commaCulture.decimalSeparator = ",";
    commaCulture.groupSeparator = ".";
    Utils::CultureInfo::SetCurrent(commaCulture);
    const pr::DateTime read = TimeUtils::UnixTimestampToDateTime("2500,5");
    // The current culture is shared by the whole process, so it is reset before other tests read
    // numbers.
    Utils::CultureInfo::SetCurrent(Utils::CultureInfo::Invariant());
    EXPECT_EQ(read.ToIso8601(), "1970-01-01T00:00:02.5005+00:00");
}

TEST(TimeUtils, TimestampThatIsNoTimeThrows) {
    EXPECT_THROW(TimeUtils::UnixTimestampToDateTime("soon"), std::invalid_argument);
    EXPECT_THROW(TimeUtils::UnixTimestampToDateTime(""), std::invalid_argument);
    // This and NaN do parse as numbers but name no date, hence a range error and not a bad
    // argument.
    EXPECT_THROW(TimeUtils::UnixTimestampToDateTime("1e20"), std::out_of_range);
    EXPECT_THROW(TimeUtils::UnixTimestampToDateTime("NaN"), std::out_of_range);
}

} // namespace
