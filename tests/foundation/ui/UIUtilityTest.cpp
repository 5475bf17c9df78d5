/*
 * Checks two texts made from a time span against one table: the timer's, which shows two units,
 * and the store's, which leaves out units that are zero.
 */
#include "foundation/ui/UIUtility.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

pr::Ticks Span(hours h, minutes m = minutes(0), seconds s = seconds(0)) {
    return duration_cast<pr::Ticks>(h + m + s);
}

struct TextCase {
    pr::Ticks span;
    const char* timerText;
    const char* durationText;
};

class UIUtilityTexts : public testing::TestWithParam<TextCase> {};

TEST_P(UIUtilityTexts, WriteTheLargestUnitsOfTheSpan) {
    const TextCase& c = GetParam();
    EXPECT_EQ(UIUtility::GetTimerText(c.span, "d", "h", "m"), c.timerText);
    EXPECT_EQ(UIUtility::GetDurationTextInStore(c.span, UILocalizationConfig{"d", "h", "m"}), c.durationText);
}

// For 48 h 30 min the timer keeps the zero hours, "2d0h", while the store skips to "2d30m". Below
// one hour the timer changes to minutes and seconds, cut rather than rounded. A negative span
// shows its size on the timer but leaves the store text empty.
INSTANTIATE_TEST_SUITE_P(
    Table, UIUtilityTexts,
    testing::Values(TextCase{Span(hours(29), minutes(7)), "1d5h", "1d5h7m"},
                    TextCase{Span(hours(2), minutes(3)), "2h3m", "2h3m"},
                    TextCase{Span(hours(0), minutes(4), seconds(9)), "04:09", "4m"},
                    TextCase{Span(hours(48), minutes(30)), "2d0h", "2d30m"},
                    TextCase{Span(hours(0), minutes(0), seconds(45)), "00:45", ""},
                    TextCase{Span(hours(0)), "00:00", ""},
                    TextCase{Span(hours(0), minutes(61), seconds(5)), "1h1m", "1h1m"},
                    TextCase{Span(hours(0), minutes(59), seconds(59)) + pr::Ticks(9'999'999), "59:59", "59m"},
                    TextCase{-Span(hours(0), minutes(4), seconds(9)), "04:09", ""}));

} // namespace
