/*
 * Folds one object's enabled canvas groups and masks, in component order, into the state inherited
 * from its parent. The state is passed and returned by value, so what one child adds does not
 * reach its siblings.
 */
#include "platform/ui/UIWalk.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pr {

bool UIWalkState::ClipContains(Vector2 point) const {
    return !clipped || (point.x >= clip.x && point.x <= clip.x + clip.width && point.y >= clip.y &&
                        point.y <= clip.y + clip.height);
}

Rect Intersect(const Rect& a, const Rect& b) {
    Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vector2 max{std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height)};
    // Spans 0 to 10 and 20 to 30 give min 20 and max 10; a zero size is returned instead of a
    // width of -10. Touching edges count as no overlap.
    if (max.x <= min.x || max.y <= min.y) return {min.x, min.y, 0, 0};
    return Rect::MinMax(min, max);
}

UIWalkState EnterObject(const GameObject& object, UIWalkState state) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
            // The reset precedes the multiplication, so the group's own values still apply:
            // inherited alpha 0.5 and own 0.8 give 0.8 here, otherwise 0.4. The clip is kept.
            if (group->IgnoreParentGroups()) {
                state.alpha = 1;
                state.blocksRaycasts = true;
                state.interactable = true;
            }
            state.alpha *= group->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            state.interactable = state.interactable && group->Interactable();
        } else if (dynamic_cast<RectMask*>(&component)) {
            if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) {
                Rect own = rect->WorldRect();
                state.clip = state.clipped ? Intersect(state.clip, own) : own;
                state.clipped = true;
            }
        }
    }
    return state;
}

} // namespace pr
