/*
 * Drives the heartbeat service through whole intervals without a real clock or real input.
 * Injected pointer events are polled and the counter is ticked by hand; at the end of an interval
 * the registered listener sends one event to the recording provider, whose properties the tests
 * check. The screen is bound and the pointer set before the listener is registered, and collecting
 * has to be started before totals count.
 */
#include "platform/input/PointerInput.h"
#include "sdk/analytics/heartbeats/HeartbeatService.h"
#include "sdk/analytics/heartbeats/HeartbeatsCounter.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsAdapters.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/utilities/ScreenOrientationService.h"
#include "tests/sdk/analytics/AnalyticsTestDoubles.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace quendel;
using sdk_test::RecordingAnalytics;

class PhoneScreen final : public IScreenOrientationService {
public:
    SdkEvent<ScreenOrientation>& OnOrientationChanged() override { return _orientation; }
    SdkEvent<pr::Vector2>& OnScreenSizeChanged() override { return _size; }
    ScreenOrientation CurrentOrientation() const override { return ScreenOrientation::Portrait; }
    // The width is the scale for the swipe below: 270 pixels across 540 give a distance of 0.5.
    pr::Vector2 ScreenSize() const override { return {540, 960}; }

private:
    SdkEvent<ScreenOrientation> _orientation;
    SdkEvent<pr::Vector2> _size;
};

/// The heartbeat service with the event-analytics listener over a provider that records, a
/// portrait screen and a pointer the test drives; the counter is ticked by hand in steps of 1/8 s (exact in
/// binary).
class Heartbeats : public pr::test::EngineFixture {
protected:
    Heartbeats() {
        Quendel::GetServiceLocator().Bind<IScreenOrientationService>().FromInstance(&screen);
        HeartbeatsCounter::SetPointer(&pointer);
        service.RegisterHeartbeatListener(std::make_shared<OstrelAnalyticsHeartbeats>(analytics));
    }
    // This body runs before the members are destroyed, so the static pointer and the locator let
    // go of pointer and screen while both still exist.
    ~Heartbeats() override {
        HeartbeatsCounter::SetPointer(nullptr);
        Quendel::Reset();
    }

    // Polling comes before the tick, so input injected before a step is already visible to the
    // counter in that step.
    void Step(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            pointer.Poll();
            service.Counter()->Tick(0.125f);
        }
    }
    // Press and release get a step each; a tap therefore takes two ticks, or 0.25 s.
    void Tap(pr::Vector2 at) {
        pointer.InjectPress(at);
        Step();
        pointer.InjectRelease(at);
        Step();
    }

    PhoneScreen screen;
    pr::PointerInput pointer;
    RecordingAnalytics analytics;
    // Declared last and so destroyed first, before the provider its listener sends to.
    HeartbeatService service;
};

TEST_F(Heartbeats, AnIntervalCountsTapsSwipeDistanceAndTheTotalsCollectedWhileRunning) {
    // Added before collecting starts, so it is dropped: the beat reports 2.5 + 1.25 = 3.75 coins.
    service.AddCurrencyIncome("coins", 5);
    service.StartCollecting();
    ASSERT_NE(service.Counter(), nullptr);
    service.AddCurrencyIncome("coins", 2.5f);
    service.AddCurrencyIncome("coins", 1.25f);
    // An amount of 0 still counts as one action, which with the 2 below makes the expected 3.
    service.AddGameSpecificAction("booster", 0);
    service.AddGameSpecificAction("booster", 2);
    Tap({100, 100});
    Tap({200, 300});
    pointer.InjectPress({0, 480});
    Step();
    pointer.InjectMove({270, 480});
    Step();
    pointer.InjectRelease({270, 480});
    Step();
    ASSERT_TRUE(analytics.events.empty());
    // Two taps and the swipe used 2 + 2 + 3 = 7 ticks. These 232 bring the total to 239, one short
    // of the 240 ticks (30 s) that make an interval.
    Step(240 - 7 - 1);
    ASSERT_TRUE(analytics.events.empty());
    Step();
    ASSERT_EQ(analytics.events.size(), 1u);
    const JsonMap& beat = analytics.events[0].properties;
    EXPECT_EQ(analytics.events[0].name, "heartbeat");
    // The swipe's press counts as a touch too, hence 3 for two taps and a swipe. The jump between
    // the two taps adds nothing to the distance.
    EXPECT_EQ(beat.at("tc"), JsonValue(3));
    EXPECT_FLOAT_EQ(*beat.at("d").AsNumber(), 0.5f);
    // The seven input ticks last 0.875 s, given as 0.9; the remaining 29.125 s are given as 29.1.
    EXPECT_FLOAT_EQ(*beat.at("tt").AsNumber(), 0.9f);
    EXPECT_FLOAT_EQ(*beat.at("tnt").AsNumber(), 29.1f);
    EXPECT_EQ(beat.at("vg"), JsonValue(JsonMap{{"coins", 3.75f}}));
    EXPECT_EQ(beat.at("va"), JsonValue(JsonMap{{"booster", 3}}));
    // Groups that collected nothing are left out of the event, whereas the touch count is sent
    // even when it is 0.
    EXPECT_FALSE(beat.contains("vc"));
    EXPECT_FALSE(beat.contains("vs"));

    // The totals start again with the next interval.
    Step(240);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_FALSE(analytics.events[1].properties.contains("vg"));
    EXPECT_EQ(analytics.events[1].properties.at("tc"), JsonValue(0));
}

TEST_F(Heartbeats, WithoutAListenerNothingStartsAndNothingIsCollected) {
    // Listeners belong to one service, so the one registered by the fixture does not help this
    // instance.
    HeartbeatService alone;
    alone.StartCollecting();
    alone.AddCurrencyIncome("coins", 5);
    EXPECT_EQ(alone.Counter(), nullptr);
    EXPECT_FALSE(alone.IsCollectingEnabled());
}

} // namespace
