/*
 * Checks the helpers that carry screen, application and device state into the SDK, along with the
 * coroutine that waits on a condition. The fixture cases change the simulated screen, focus or
 * store, run some frames and then look at what the handlers recorded, because events are delivered
 * while the loop runs and not at the moment of the change.
 */
#include "sdk/core/AppState.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/AppUtility.h"
#include "sdk/core/utilities/EngineCoroutinesUtility.h"
#include "sdk/core/utilities/ScreenOrientationService.h"
#include "sdk/core/utilities/ScreenUtility.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

namespace {

using namespace quendel;

TEST(ScreenUtility, ANativeInsetOfZeroOrLessTakesTheEnginesValue) {
    // An 80-pixel notch at the top of a 1080 x 1920 screen.
    const Insets engine = ScreenUtility::EngineInsets({0, 0, 1080, 1840}, {1080, 1920});
    // The safe area starts at y = 0 and is 1840 high, so the missing 1920 - 1840 = 80 pixels are
    // at the top: y counts from the bottom edge. The order is top, right, bottom, left.
    EXPECT_EQ(engine, (Insets{80, 0, 0, 0}));
    // Each side is chosen by itself: 0 and -1 give way to the engine's 80 and 0, while 24 and 3
    // are kept.
    EXPECT_EQ(ScreenUtility::Merge({0, -1, 24, 3}, engine), (Insets{80, 0, 24, 3}));
    EXPECT_EQ(engine.ToString(), "Top: 80, Right: 0, Bottom: 0, Left: 0");
}

TEST(EngineEnumerationsUtility, TheLandscapeAliasIsNamedLandscapeLeft) {
    // The alias and LandscapeLeft share the value 3, so the value alone cannot say which was meant
    // and one name has to be fixed.
    EXPECT_EQ(EngineEnumerationsUtility::GetName(static_cast<ScreenOrientation>(3)), "LandscapeLeft");
}

class NativeUtilitiesTest : public sdk_test::SdkFixture {};

TEST_F(NativeUtilitiesTest, WaitWhileEndsAtOnceForAHeldConditionAndAfterItsTimeoutOtherwise) {
    int completed = 0;
    // Despite the name, the wait ends when the condition becomes true. The callback runs after a
    // timeout as well, so it does not tell which of the two happened.
    pr::Forget(EngineCoroutinesUtility::WaitWhile(
        5, [] { return true; }, [&] { ++completed; }));
    EXPECT_EQ(completed, 1) << "in the frame it starts";
    pr::Forget(EngineCoroutinesUtility::WaitWhile(
        0.5, [] { return false; }, [&] { ++completed; }));
    // 0.4 seconds is short of the 0.5 second timeout, and 0.2 more makes 0.6, which is past it.
    RunSeconds(0.4);
    EXPECT_EQ(completed, 1);
    RunSeconds(0.2);
    EXPECT_EQ(completed, 2);
}

TEST_F(NativeUtilitiesTest, TheOrientationServiceReportsATurnAndANewSize) {
    ASSERT_TRUE(StartSdk());
    auto* service = Quendel::GetServiceLocator().Resolve<IScreenOrientationService>();
    std::vector<ScreenOrientation> turns;
    std::vector<pr::Vector2> sizes;
    service->OnOrientationChanged().Add([&](ScreenOrientation orientation) { turns.push_back(orientation); });
    service->OnScreenSizeChanged().Add([&](pr::Vector2 size) { sizes.push_back(size); });
    // One change of size causes both events, since 960 x 540 is wider than high. Two frames run,
    // yet each event may come only once.
    Interface().SetScreenSize({960, 540});
    RunFrames(2);
    EXPECT_EQ(turns, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].x, 960);
}

TEST_F(NativeUtilitiesTest, ApplicationStateChangesFromAnyThreadReachHandlersOnTheMainThread) {
    ASSERT_TRUE(StartSdk());
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> seen;
    AppState::AddOnBackground(
        [&] { seen.push_back(std::this_thread::get_id() == main ? "background" : "wrong thread"); });
    AppState::AddOnForeground(
        [&] { seen.push_back(std::this_thread::get_id() == main ? "foreground" : "wrong thread"); });
    std::thread native([] {
        AppState::ReportForeground(false);
        AppState::ReportForeground(true);
    });
    // Joining first ensures that both reports have been made before the list is checked, so an
    // empty list means they are waiting for the main loop. The next frame delivers them in the
    // order they were reported.
    native.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs on the reporting thread";
    RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"background", "foreground"}));
    GetEngine().SetApplicationFocus(false);
    RunFrames(1);
    EXPECT_EQ(seen.back(), "background") << "the engine's focus is the desktop's application state";
}

TEST_F(NativeUtilitiesTest, TheAppUtilityReadsTheConsentValuesFromTheDeviceStore) {
    Store().SetString("IABTCF_TCString", "CQ-test");
    AppUtility app;
    EXPECT_EQ(app.GetCachedStringValue("IABTCF_TCString"), "CQ-test");
    EXPECT_EQ(app.GetCachedStringValue("IABTCF_AddtlConsent"), "");
    // A missing number reads as -1 because 0 is a real answer for this key in the TCF standard.
    EXPECT_EQ(app.GetCachedIntValue("IABTCF_gdprApplies"), -1);
}

} // namespace
