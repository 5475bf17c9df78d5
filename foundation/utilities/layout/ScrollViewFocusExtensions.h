#pragma once

#include "platform/math/Vector2.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace pr {
class RectTransform;
class ScrollRect;
} // namespace pr

/// Scrolling a scroll view so that a point or an item of its content stands in the middle of the
/// viewport, at once or over frames.
class ScrollViewFocusExtensions final {
public:
    using Completion = std::function<void()>;

    /// The normalized position that centres `focusPoint` (content space, from the content's
    /// lower-left corner); an axis that does not scroll, or whose content fits, keeps its value.
    static pr::Vector2 CalculateFocusedScrollPosition(const pr::ScrollRect& scrollView,
                                                      pr::Vector2 focusPoint);
    /// The same for the centre of an item of the content.
    static pr::Vector2 CalculateFocusedScrollPosition(const pr::ScrollRect& scrollView,
                                                      const pr::RectTransform& transformToFocus);
    static void FocusAtPoint(pr::ScrollRect& scrollView, pr::Vector2 focusPoint);

    /// Routines that find the target once, then move there with `LerpToScrollPositionRoutine`.
    /// The scroll view must outlive them; run them on a component of its object.
    static pr::Task<void> FocusAtPointRoutine(pr::ScrollRect* scrollView, pr::Vector2 focusPoint, float speed,
                                              Completion onComplete);
    static pr::Task<void> FocusOnItemRoutine(pr::ScrollRect* scrollView, const pr::RectTransform* item,
                                             float speed, Completion onComplete);
    /// One step a frame: progress t grows by the current speed times the frame time, and the speed
    /// falls from `speed` toward 0.1 as t nears 1; at t >= 1 the target is set exactly and
    /// `onComplete` (when present) is called once.
    static pr::Task<void> LerpToScrollPositionRoutine(pr::ScrollRect* scrollView,
                                                      pr::Vector2 targetNormalizedPos, float speed,
                                                      Completion onComplete);
    /// Runs `FocusOnItemRoutine` on the scroll view itself; it ends with the scroll view.
    static pr::RoutineHandle StartFocus(pr::ScrollRect& scrollView, const pr::RectTransform& item,
                                        float speed, Completion onComplete);
};
