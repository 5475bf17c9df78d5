/*
 * Checks how a scroll view is moved so that a point or an item of its content comes to the middle
 * of the viewport. The fixture builds the viewport, its scroll component and a wider content,
 * which leaves 800 units to scroll sideways and none vertically. The calculation is tested first
 * by itself, then through the immediate call, and last through routines that move the view over
 * several frames. The routine tests advance frames themselves, as the movement makes progress only
 * while frames run.
 */
#include "foundation/utilities/layout/ScrollViewFocusExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A 200 x 100 viewport over content 1000 wide and 100 high, scrolling both ways.
class ScrollViewFocusTest : public pr::test::EngineFixture {
protected:
    void SetUp() override {
        auto& viewportObject = pr::GameObject::CreateWith<pr::RectTransform>("Viewport");
        viewport = &static_cast<pr::RectTransform&>(viewportObject.GetTransform());
        viewport->SetSizeDelta({200, 100});
        scroll = &viewportObject.AddComponent<pr::ScrollRect>();
        auto& contentObject = pr::GameObject::CreateWith<pr::RectTransform>("Content", viewport);
        content = &static_cast<pr::RectTransform&>(contentObject.GetTransform());
        // With anchors and pivot at the lower-left corner, points in the content are measured from
        // that corner, as the focus points of the tests expect.
        content->SetAnchors({0, 0}, {0, 0});
        content->SetPivot({0, 0});
        content->SetSizeDelta({1000, 100});
        scroll->SetContent(content);
        // The normalized position is a fraction of the scrollable range, so it is set after the
        // content that defines this range.
        scroll->SetNormalizedPosition({0, 0});
    }

    // An item of the content, anchored at the content's lower-left corner.
    pr::RectTransform& Item(pr::Vector2 pivot, pr::Vector2 size, pr::Vector2 anchoredPosition) {
        auto& object = pr::GameObject::CreateWith<pr::RectTransform>("Item", content);
        auto& item = static_cast<pr::RectTransform&>(object.GetTransform());
        item.SetAnchors({0, 0}, {0, 0});
        item.SetPivot(pivot);
        item.SetSizeDelta(size);
        item.SetAnchoredPosition(anchoredPosition);
        return item;
    }

    // These pointers own nothing; SetUp fills them for each test, since every test gets a new
    // fixture object.
    pr::RectTransform* viewport = nullptr;
    pr::RectTransform* content = nullptr;
    pr::ScrollRect* scroll = nullptr;
};

struct FocusCase {
    pr::Vector2 point;
    float contentScale;
    float expectedX;
};

class FocusedPosition : public ScrollViewFocusTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusedPosition, CentresThePointOnTheScrollingAxis) {
    const FocusCase& c = GetParam();
    content->SetLocalScale({c.contentScale, 1, 1});
    // At scale 1 the point 100 is half a viewport from the left end and gives exactly 0. Point 50
    // would give -50 / 800 and is held at 0, and 990 would give 890 / 800 and is held at 1. At
    // scale 2, point 600 gives (1200 - 100) / (2000 - 200).
    const pr::Vector2 position = ScrollViewFocusExtensions::CalculateFocusedScrollPosition(*scroll, c.point);
    EXPECT_NEAR(position.x, c.expectedX, 1e-5f);
    EXPECT_EQ(position.y, scroll->NormalizedPosition().y) << "content that fits keeps its place";
}

// x = clamp01((focus.x * scale - viewport / 2) / (content * scale - viewport)).
INSTANTIATE_TEST_SUITE_P(Table, FocusedPosition,
                         testing::Values(FocusCase{{600, 50}, 1, 500.0f / 800}, FocusCase{{100, 50}, 1, 0},
                                         FocusCase{{50, 50}, 1, 0}, FocusCase{{990, 50}, 1, 1},
                                         FocusCase{{600, 50}, 2, 1100.0f / 1800}));

TEST_F(ScrollViewFocusTest, AxisThatDoesNotScrollKeepsItsValue) {
    scroll->SetNormalizedPosition({0.3f, 0});
    scroll->SetHorizontal(false);
    // Point 900 asks for (900 - 100) / 800 = 1, so the unchanged 0.3 proves the disabled axis was
    // skipped; the same call moves it once the axis is enabled.
    ScrollViewFocusExtensions::FocusAtPoint(*scroll, {900, 50});
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0.3f, 1e-5f);
    scroll->SetHorizontal(true);
    ScrollViewFocusExtensions::FocusAtPoint(*scroll, {900, 50});
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1, 1e-5f);
}

TEST_F(ScrollViewFocusTest, ItemCentreIsMeasuredFromTheContentCorner) {
    const pr::RectTransform& item = Item({0, 0}, {100, 100}, {550, 0}); // centre at 600
    // The item's pivot is at its corner, so half its width must be added: 550 + 50 = 600. Using
    // the pivot alone would give 450 / 800 instead of 500 / 800.
    const pr::Vector2 position = ScrollViewFocusExtensions::CalculateFocusedScrollPosition(*scroll, item);
    EXPECT_NEAR(position.x, 500.0f / 800, 1e-5f);
}

// Progress grows as dt/dτ = m + t·(0.1 - m) from 0, so it reaches 1 after ln(m / 0.1) / (m - 0.1)
// seconds: 1.58 s, 95 frames, for m = 2.
TEST_F(ScrollViewFocusTest, MovementReachesTheTargetExactlyAndCompletesOnce) {
    int completed = 0;
    float last = 0;
    bool monotone = true;
    pr::StartRoutine(*scroll, ScrollViewFocusExtensions::LerpToScrollPositionRoutine(scroll, {0.8f, 0}, 2,
                                                                                     [&] { ++completed; }));
    int frames = 0;
    // The cap of 200 frames turns a movement that never completes into a failed check instead of
    // an endless loop.
    for (; frames < 200 && completed == 0; ++frames) {
        RunFrames(1);
        monotone = monotone && scroll->NormalizedPosition().x >= last;
        last = scroll->NormalizedPosition().x;
    }
    // The formula gives about 94.6 frames at 60 per second. It describes continuous motion, while
    // the routine moves in frame steps, hence the tolerance of 4.
    const double expectedFrames = std::log(2 / 0.1) / (2 - 0.1) * 60;
    EXPECT_NEAR(frames, expectedFrames, 4);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(monotone);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0.8f, 1e-6f);
    // Runs past the end to catch a completion that is called again.
    RunFrames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(ScrollViewFocusTest, MovementWithoutCompletionEnds) {
    // A null completion must be accepted. By the same formula, speed 4 needs about 57 frames, so
    // 90 are enough for the routine to end.
    const pr::RoutineHandle routine = pr::StartRoutine(
        *scroll, ScrollViewFocusExtensions::FocusAtPointRoutine(scroll, {600, 50}, 4, nullptr));
    RunFrames(90);
    EXPECT_FALSE(pr::IsRoutineRunning(routine));
    EXPECT_NEAR(scroll->NormalizedPosition().x, 500.0f / 800, 1e-5f);
}

TEST_F(ScrollViewFocusTest, StartFocusRunsOnTheScrollView) {
    // The item's centre is at 1000, so the target (1000 - 100) / 800 is clamped to 1. Speed 3
    // needs about 70 frames, within the 90 that run.
    const pr::RectTransform& item = Item({0.5f, 0.5f}, {10, 10}, {1000, 50});
    bool done = false;
    ScrollViewFocusExtensions::StartFocus(*scroll, item, 3, [&] { done = true; });
    RunFrames(90);
    EXPECT_TRUE(done);
    EXPECT_NEAR(scroll->NormalizedPosition().x, 1, 1e-5f);
}

} // namespace
