/*
 * Works out the normalized scroll position that centres a point of the content and moves the
 * scroll view there, in one step or over frames. An item is first reduced to its centre, measured
 * from the content's lower-left corner, and then treated like any other point. The routines
 * compute that target once and hand it to a shared interpolation loop, which writes the scroll
 * position on each pass until it arrives and then reports completion.
 */
#include "foundation/utilities/layout/ScrollViewFocusExtensions.h"

#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace {
// Must stay above zero: if the speed fell to nothing as t neared 1, t would creep toward 1 without
// the loop finishing.
constexpr float SlowestSpeed = 0.1f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Where the focus point, scaled like the content, puts the viewport's middle along one axis.
float FocusedAxis(float focus, float scale, float content, float viewport) {
    // With focus 500, scale 1, content 1000 and viewport 200 this is (500 - 100) / 800 = 0.5. A
    // focus of 50 gives a negative value and is clamped to 0, so points near an edge end up
    // off-centre rather than scrolling past the content. Content must be larger than viewport,
    // which the caller checks.
    return Clamp01((focus * scale - 0.5f * viewport) / (content - viewport));
}
} // namespace

pr::Vector2 ScrollViewFocusExtensions::CalculateFocusedScrollPosition(const pr::ScrollRect& scrollView,
                                                                      pr::Vector2 focusPoint) {
    pr::Vector2 position = scrollView.NormalizedPosition();
    const pr::RectTransform* content = scrollView.Content();
    const pr::RectTransform* viewport = scrollView.Viewport();
    if (!content || !viewport) return position;
    const pr::Vector3 scale = content->LocalScale();
    // Content size is taken with its local scale, since a zoomed content covers more of the
    // viewport; the viewport's own size is used unscaled.
    const pr::Vector2 c = pr::Vector2::Scale(content->GetRect().Size(), {scale.x, scale.y});
    const pr::Vector2 v = viewport->GetRect().Size();
    // The size test also keeps the divisor in FocusedAxis above zero.
    if (scrollView.Horizontal() && c.x > v.x) position.x = FocusedAxis(focusPoint.x, scale.x, c.x, v.x);
    if (c.y > v.y && scrollView.Vertical()) position.y = FocusedAxis(focusPoint.y, scale.y, c.y, v.y);
    return position;
}

pr::Vector2
ScrollViewFocusExtensions::CalculateFocusedScrollPosition(const pr::ScrollRect& scrollView,
                                                          const pr::RectTransform& transformToFocus) {
    const pr::RectTransform* content = scrollView.Content();
    if (!content) return scrollView.NormalizedPosition();
    const pr::Rect itemRect = transformToFocus.GetRect();
    // The rectangle's middle is used rather than the item's pivot, which may lie anywhere; it goes
    // through world space because the item need not be a direct child of the content.
    const pr::Vector3 itemCentre = transformToFocus.TransformPoint(
        {itemRect.x + itemRect.width / 2, itemRect.y + itemRect.height / 2, 0});
    // The result is in the content's unscaled local space, which is why FocusedAxis multiplies by
    // the scale again.
    const pr::Vector3 inContent = content->InverseTransformPoint(itemCentre);
    const pr::Rect contentRect = content->GetRect();
    // Local points count from the content's pivot, so the rectangle's corner is subtracted: with
    // the corner at x -500, local x 0 becomes 500.
    return CalculateFocusedScrollPosition(scrollView,
                                          {inContent.x - contentRect.x, inContent.y - contentRect.y});
}

void ScrollViewFocusExtensions::FocusAtPoint(pr::ScrollRect& scrollView, pr::Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

pr::Task<void> ScrollViewFocusExtensions::FocusAtPointRoutine(pr::ScrollRect* scrollView,
                                                              pr::Vector2 focusPoint, float speed,
                                                              Completion onComplete) {
    const pr::Vector2 target = CalculateFocusedScrollPosition(*scrollView, focusPoint);
    pr::Task<void> move = LerpToScrollPositionRoutine(scrollView, target, speed, onComplete);
    co_await std::move(move);
}

pr::Task<void> ScrollViewFocusExtensions::FocusOnItemRoutine(pr::ScrollRect* scrollView,
                                                             const pr::RectTransform* item, float speed,
                                                             Completion onComplete) {
    const pr::Vector2 target = CalculateFocusedScrollPosition(*scrollView, *item);
    pr::Task<void> move = LerpToScrollPositionRoutine(scrollView, target, speed, onComplete);
    co_await std::move(move);
}

pr::Task<void> ScrollViewFocusExtensions::LerpToScrollPositionRoutine(pr::ScrollRect* scrollView,
                                                                      pr::Vector2 targetNormalizedPos,
                                                                      float speed, Completion onComplete) {
    // Start and target stay fixed for the whole move, so anything else that scrolls the view
    // meanwhile is overwritten on the next step.
    const pr::Vector2 start = scrollView->NormalizedPosition();
    const float maxSpeed = speed;
    float t = 0;
    bool first = true;
    for (;;) {
        // The first pass only writes the start position and waits, so even a very high speed takes
        // at least one frame to finish.
        if (!first) {
            // The speed is interpolated by t itself. With speed 2 and frames of 0.1 s, t goes to
            // 0.2, then the speed is 1.62 and t reaches 0.362. The given speed must be positive:
            // with 0, t stays at 0 and the loop does not end.
            t += (maxSpeed + t * (SlowestSpeed - maxSpeed)) * pr::Time::DeltaTime();
            if (t >= 1) {
                // Set before the callback, so the callback already finds the view at its target.
                scrollView->SetNormalizedPosition(targetNormalizedPos);
                if (onComplete) onComplete();
                co_return;
            }
        }
        first = false;
        scrollView->SetNormalizedPosition(start + (targetNormalizedPos - start) * Clamp01(t));
        co_await pr::NextFrame();
    }
}

pr::RoutineHandle ScrollViewFocusExtensions::StartFocus(pr::ScrollRect& scrollView,
                                                        const pr::RectTransform& item, float speed,
                                                        Completion onComplete) {
    // The item is passed by address and read when the routine computes its target, so it must
    // still exist at that point; the movement afterwards no longer uses it.
    return pr::StartRoutine(scrollView, FocusOnItemRoutine(&scrollView, &item, speed, std::move(onComplete)));
}
