/*
 * Plays the message's timeline: Show fills in the text, stops the previous showing and runs one
 * sequence on the canvas group, whose end calls the opener back.
 */
#include "foundation/ui/widgets/UIMessagePopup.h"

#include "platform/tween/Tweens.h"

namespace {
pr::TweenHandle FadeTo(pr::CanvasGroup& group, float alpha, float duration, pr::Ease ease) {
    // Both callbacks test this reference, so a group destroyed during the fade reads as 0 and is
    // not written to.
    pr::Ref<pr::CanvasGroup> target(group);
    return pr::Tweens::To([target] { return target ? target->Alpha() : 0.0f; },
                          [target](float value) {
                              if (target) target->SetAlpha(value);
                          },
                          alpha, duration)
        .SetEase(ease)
        .SetTarget(group);
}
} // namespace

void UIMessagePopup::SetData(const std::any& dataProvider) {
    if (const auto* context = std::any_cast<UIContext>(&dataProvider)) Show(*context);
}

void UIMessagePopup::Show(const UIContext& context) {
    if (pr::Text* text = _textMessage.Get()) text->SetText(context.MessageText);
    pr::CanvasGroup* group = _canvasGroup.Get();
    _cachedSequence.Kill();
    if (!group) return;
    pr::Tweens::Kill(static_cast<const pr::SceneObject*>(group));
    group->SetAlpha(0);
    // Copied out because the sequence finishes long after this call, when the caller's context may
    // be gone.
    std::function<void()> onCompleted = context.OnCompletedShow;
    _cachedSequence = pr::Tweens::Sequence();
    // The first fade has no length: opacity 1 at once, held for 1 s, then faded over 0.25 s, so
    // the callback comes about 1.25 s after the start.
    _cachedSequence.Append(FadeTo(*group, 1, 0, pr::Ease::Linear))
        .AppendInterval(ShowDurationInSec)
        .Append(FadeTo(*group, 0, FadeOutDurationInSec, pr::Ease::InSine));
    _cachedSequence.SetTarget(*group).OnComplete([onCompleted] {
        if (onCompleted) onCompleted();
    });
}
