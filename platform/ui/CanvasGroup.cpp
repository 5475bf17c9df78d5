/*
 * Works out what the groups on an object and above it amount to. One upward walk serves all three
 * questions: each passes a visitor that gathers the answer and says whether to go on. Where no
 * enabled group is found, the alpha is 1 and both permissions are true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

namespace pr {

namespace {
/// Calls `visit` for each enabled group from `object` upwards, stopping after one that ignores
/// its parents or when `visit` returns false.
template <class Visit> void ForEachGroupUpwards(const GameObject& object, Visit&& visit) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        for (size_t i = 0; i < at->ComponentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(&at->GetComponentAt(i));
            if (!group || !group->Enabled()) continue;
            // Returning leaves both loops, so later groups on the same object are skipped too.
            if (!visit(*group) || group->IgnoreParentGroups()) return;
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroupUpwards(object, [&alpha](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&allowed](const CanvasGroup& group) {
        // The last answer stands for all of them, since the walk goes on only after a true one.
        allowed = group.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&allowed](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace pr
