/*
 * Answers size questions by scanning the object's components anew on each call, so nothing is
 * cached here. The three size queries share one scan and differ only in the value they read; the
 * preferred size runs it twice, to lift its result to the minimum. The check for ignored objects
 * is a separate scan that looks at layout elements alone.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace pr {

namespace {
template <class Read> float LayoutProperty(const RectTransform& rect, Read&& read) {
    const GameObject& object = rect.GetGameObject();
    int bestPriority = -1;
    float best = -1;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        auto* source = dynamic_cast<ILayoutElement*>(&component);
        if (!source || !component.IsActiveAndEnabled()) continue;
        float value = read(*source);
        // Skipped before its priority counts, so a high-priority source without an opinion does
        // not hide a lower one.
        if (value < 0) continue;
        int priority = source->LayoutPriority();
        // A higher priority replaces even a larger value: 50 at priority 0 and 20 at priority 1
        // give 20, but at equal priority 50.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return std::max(best, 0.0f);
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); });
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const GameObject& object = rect.GetGameObject();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* element = dynamic_cast<LayoutElement*>(&object.GetComponentAt(i));
        if (element && element->Enabled() && element->IgnoreLayout()) return true;
    }
    return false;
}

} // namespace pr
