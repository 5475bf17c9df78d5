/*
 * Checks how two version texts are ordered and how two version tuples are matched. Text comparison
 * splits at the points and reads the parts as numbers, giving 1, 0 or -1, or -2 when a part can't
 * be read. The tuple check has no such ordering and looks at the items separately.
 */
#include "foundation/utilities/utils/AppUtils.h"

#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct VersionCase {
    std::string version1;
    std::string version2;
    int expected;
};

class CompareVersionsTest : public testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersionsTest, ComparesPartsAsNumbers) {
    const VersionCase& c = GetParam();
    // Has to exist before the call, or the error logged during the comparison would be missed.
    pr::LogCapture log;
    EXPECT_EQ(Utils::AppUtils::CompareVersions(c.version1, c.version2), c.expected)
        << c.version1 << " vs " << c.version2;
    const bool logged = log.Contains("<color=#e34234>int.TryParse Error</color>", pr::LogLevel::Error);
    // Checked both ways: a failed parse must log the error, and a successful comparison must not.
    EXPECT_EQ(logged, c.expected == -2);
}

// When the shared parts are equal, the version with more parts is the greater, so "1.0" is below
// "1.0.0". A part has to come out as a whole int: "50e-1" is 5, which makes "1.50e-1" equal to
// "1.5", but "55e-1" is 5.5 and fails, as does 99999999999 by overflow.
INSTANTIATE_TEST_SUITE_P(Table, CompareVersionsTest,
                         testing::Values(VersionCase{"1.0", "1.0", 0}, VersionCase{"1.0", "0.9", 1},
                                         VersionCase{"1.0", "1.0.1", -1}, VersionCase{"1.10", "1.9", 1},
                                         VersionCase{"2", "1.5", 1}, VersionCase{"1.0", "1.0.0", -1},
                                         VersionCase{"1.0.0", "1.0", 1}, VersionCase{"1. 0", "1.0", 0},
                                         VersionCase{"1.0", "1.x", -2}, VersionCase{"1.0", "", -2},
                                         VersionCase{"1..0", "1.0", -2}, VersionCase{"abc", "1.0", -2},
                                         VersionCase{"1.0", "1.99999999999", -2},
                                         // Every number style of the invariant culture is allowed.
                                         VersionCase{"1,000.0", "999.0", 1}, VersionCase{"1e1.0", "10.0", 0},
                                         VersionCase{"(1).0", "-1.0", 0}, VersionCase{"1-.0", "-1.0", 0},
                                         VersionCase{"3.00.0", "3.0", 1}, VersionCase{"1.5.0", "1.0", 1},
                                         VersionCase{"1.55e-1", "1.0", -2},
                                         VersionCase{"1.50e-1", "1.5", 0}));

TEST(AppUtils, IsVersionPlayableComparesItemByItem) {
    using Utils::VersionTuple;
    // False because the second item 5 exceeds 0, even though the first item 1 is below 2; no item
    // of the first tuple may exceed its partner.
    EXPECT_FALSE(Utils::AppUtils::IsVersionPlayable(VersionTuple{1, 5, 0}, VersionTuple{2, 0, 0}));
    EXPECT_TRUE(Utils::AppUtils::IsVersionPlayable(VersionTuple{1, 5, 0}, VersionTuple{1, 5, 0}));
    EXPECT_TRUE(Utils::AppUtils::IsVersionPlayable(VersionTuple{1, 2, 3}, VersionTuple{2, 3, 4}));
    EXPECT_FALSE(Utils::AppUtils::IsVersionPlayable(VersionTuple{1, 2, 3}, VersionTuple{1, 2, 2}));
}

} // namespace
