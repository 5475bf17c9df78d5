/*
 * Calls the facade on an SDK started without the advertising settings, and checks that requests
 * are logged and dropped, and that queries return plain negative values.
 */
#include "sdk/ads/QuendelAdvertising.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

using quendel::AdType;
using quendel::QuendelAdvertising;

class QuendelAdvertisingWithoutAds : public sdk_test::SdkFixture {};

TEST_F(QuendelAdvertisingWithoutAds, RequestsAreLoggedNeverAnsweredAndNothingIsAvailable) {
    ASSERT_TRUE(StartSdk());
    int answers = 0;
    // One counter serves all the callbacks, so a single stray answer breaks the zero below.
    auto count = [&answers](quendel::AdActionResultType) { ++answers; };
    QuendelAdvertising::ShowRewardVideo("p", count);
    QuendelAdvertising::ShowInterstitialVideo("p", count);
    QuendelAdvertising::DisplayBanner("p", count);
    QuendelAdvertising::HideBanner(count);
    QuendelAdvertising::ValidateIntegration();
    QuendelAdvertising::LockAd(AdType::Banner, "r");
    RunFrames(5);
    EXPECT_EQ(answers, 0);
    // The six requests above give six lines, five errors and one information line. The queries
    // come after these counts, so their logging is not included.
    EXPECT_EQ(sdk_test::Occurrences(Log(), "Quendel:E: Advertising not initialised."), 5u);
    EXPECT_EQ(sdk_test::Occurrences(Log(), "Quendel:I: Advertising not initialised."), 1u);
    EXPECT_FALSE(QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    EXPECT_FALSE(QuendelAdvertising::IsVideoAdsShowing());
    // Here the optional is empty, unlike the "Unknown" returned when advertising runs.
    EXPECT_FALSE(QuendelAdvertising::RewardPlacement().has_value());
}

} // namespace
