/*
 * Checks helpers that list, step through and randomly pick the values of an enum, using the value
 * list each enum supplies in its EnumTraits specialization. Stepping and listing share one order,
 * by unsigned number, and both ends wrap. The random helpers draw from SharedRandom, which is
 * seeded first.
 */
#include "foundation/utilities/enumerations/EnumExtensions.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace {
// The unnamed namespace closes after the enums because a specialization of EnumTraits has to stand
// in a namespace that encloses the template.
enum class Season : std::int8_t { Winter = -1, Spring = 0, Summer = 1, Autumn = 2 };
enum class Lonely { Only };
} // namespace

// Declared out of order: the functions walk them by value, -1 (as unsigned) last.
template <> struct EnumTraits<Season> {
    static constexpr std::array Values{Season::Summer, Season::Winter, Season::Spring, Season::Autumn};
};
template <> struct EnumTraits<Lonely> { static constexpr std::array Values{Lonely::Only}; };

namespace {

TEST(EnumExtensions, ValuesAscendAsUnsignedNumbers) {
    EXPECT_EQ(EnumExtensions::GetValues<Season>(),
              (std::vector<Season>{Season::Spring, Season::Summer, Season::Autumn, Season::Winter}));
    EXPECT_EQ(EnumExtensions::EntriesCount<Season>(), 4);
}

// One row of the stepping table: a value and its expected neighbours on both sides.
struct StepCase {
    Season value;
    Season next;
    Season prev;
};

class EnumSteps : public testing::TestWithParam<StepCase> {};

TEST_P(EnumSteps, WrapAroundTheEnds) {
    EXPECT_EQ(EnumExtensions::Next(GetParam().value), GetParam().next);
    EXPECT_EQ(EnumExtensions::Prev(GetParam().value), GetParam().prev);
}

// Winter is -1, which is 255 as an unsigned byte, so it comes last: Spring steps back to Winter
// and Winter steps on to Spring. The undefined value 9 has no place in the list; Next then gives
// the first value and Prev the last.
INSTANTIATE_TEST_SUITE_P(Table, EnumSteps,
                         testing::Values(StepCase{Season::Spring, Season::Summer, Season::Winter},
                                         StepCase{Season::Summer, Season::Autumn, Season::Spring},
                                         StepCase{Season::Winter, Season::Spring, Season::Autumn},
                                         StepCase{static_cast<Season>(9), Season::Spring, Season::Winter}));

TEST(EnumExtensions, RandomValuesAreDefinedAndCanExcludeOne) {
    SharedRandom::InitState(5);
    std::set<Season> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(EnumExtensions::RandomFrom<Season>());
        EXPECT_NE(EnumExtensions::RandomFromWithExclude(Season::Summer), Season::Summer);
    }
    EXPECT_EQ(seen.size(), 4u);
    pr::LogCapture log;
    // Lonely has one value, so excluding it leaves nothing to pick: the call logs an error and
    // throws.
    EXPECT_THROW(EnumExtensions::RandomFromWithExclude(Lonely::Only), std::out_of_range);
    EXPECT_TRUE(log.Contains("Source IEnumerable is empty.", pr::LogLevel::Error));
}

} // namespace
