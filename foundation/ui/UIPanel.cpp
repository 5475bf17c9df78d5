#include "foundation/ui/UIPanel.h"

#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"

// Both routines do their work before their one wait, so nothing touches the panel once they
// resume: a panel destroyed meanwhile is never reached.
pr::Task<void> UIPanel::Show() {
    if (pr::CanvasGroup* group = cg.Get()) {
        // Showing again restarts the fade instead of running two against each other.
        _fade.Kill();
        group->SetAlpha(0);
        pr::Ref<pr::CanvasGroup> target(group);
        _fade = pr::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                               [target](float alpha) {
                                   if (target) target->SetAlpha(alpha);
                               },
                               1.0f, _backFadeOutTime)
                    .SetTarget(static_cast<pr::SceneObject&>(*group));
    }
    if (pr::GameObject* content = _content.Get()) content->SetActive(true);
    co_await pr::NextFrame();
}

pr::Task<void> UIPanel::Hide() {
    if (pr::GameObject* content = _content.Get()) content->SetActive(false);
    co_await pr::NextFrame();
}
