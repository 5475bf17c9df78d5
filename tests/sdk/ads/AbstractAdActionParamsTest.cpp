/*
 * Checks the base ad record by itself, with no SDK started: its starting values, its setters, and
 * the name it gives for an ad type. The record is driven through a bare subclass, and the one
 * logged error is counted through a log capture.
 */
#include "sdk/ads/AbstractAdActionParams.h"
#include "tests/sdk/SdkLogLines.h"

#include <gtest/gtest.h>

namespace {

using quendel::AdType;

// Adds nothing, so each value read in these tests comes from the base class.
class Record final : public quendel::AbstractAdActionParams {};

TEST(AbstractAdActionParams, StartsEmptyAndKeepsRevenueAtLeastZero) {
    Record record;
    EXPECT_FALSE(record.MediationName().has_value());
    EXPECT_FALSE(record.Placement().has_value());
    EXPECT_EQ(record.ErrorMessage(), "");
    EXPECT_EQ(record.ActionResultType(), quendel::AdActionResultType::Unknown);
    // A negative revenue is stored as zero: -0.5 reads back as 0.0, while 0.012 is kept as given.
    record.SetRevenue(-0.5);
    EXPECT_EQ(record.Revenue(), 0.0);
    record.SetRevenue(0.012);
    EXPECT_EQ(record.Revenue(), 0.012);
    record.SetError(204, "No Fill");
    EXPECT_EQ(record.ErrorCode(), 204);
    EXPECT_EQ(record.ErrorMessage(), "No Fill");
    record.SetImpressionParameter("revenue", 0.5);
    // Setting the same key again replaces its value: the size stays 1 and 0.25 is read back, not
    // 0.5.
    record.SetImpressionParameter("revenue", 0.25);
    ASSERT_EQ(record.GetImpressionParameters().size(), 1u);
    EXPECT_EQ(*record.GetImpressionParameters().find("revenue")->second.As<double>(), 0.25);
}

TEST(AbstractAdActionParams, AdTypeNameOfEveryTypeAndOfAnUnsupportedOne) {
    struct Case {
        AdType type;
        const char* name;
        size_t errors;
    };
    const Case cases[] = {{AdType::RewardedVideo, "video", 0},
                          {AdType::Interstitial, "interstitial", 0},
                          {AdType::Banner, "banner", 0},
                          {AdType::None, "None", 0},
                          {static_cast<AdType>(3), "None", 1}};
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the error line of one type out of another's count.
        pr::LogCapture log;
        Record record;
        record.SetAdType(c.type);
        EXPECT_EQ(record.AdTypeName(), c.name);
        EXPECT_EQ(sdk_test::Occurrences(log, "Unsupported AdType: 3"), c.errors);
    }
}

} // namespace
