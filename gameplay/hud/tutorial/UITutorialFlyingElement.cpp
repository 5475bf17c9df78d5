/*
 * Runs an icon's whole life as one tween sequence: wait, fly, hide, bump the target, then report
 * and destroy itself. The steps hold references and check them when they run, since the icon or
 * its target may disappear on the way. StopTween ends the sequence early, and Dispose also
 * destroys the object, without raising the completion event.
 */
#include "gameplay/hud/tutorial/UITutorialFlyingElement.h"

#include "gameplay/hud/HudRects.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void UITutorialFlyingElement::Start(float delay, const pr::Ref<pr::RectTransform>& animationTarget) {
    StopTween();
    pr::RectTransform* rect = _myRect.Get();
    const pr::RectTransform* goal = animationTarget.Get();
    if (!rect || !goal) return;
    pr::Ref<pr::RectTransform> element(rect);
    pr::Ref<pr::RectTransform> target = animationTarget;
    // The destination is fixed here, before the delay, so a target that moves later isn't
    // followed.
    const pr::Vector2 end = HudRects::AnchoredPositionAt(*rect, goal->WorldRect().Center());
    pr::TweenHandle flight =
        pr::Tweens::To([element] { return element ? element->AnchoredPosition() : pr::Vector2{}; },
                       [element](pr::Vector2 position) {
                           if (element) element->SetAnchoredPosition(position);
                       },
                       end, _flyDuration);
    pr::Ref<UITutorialFlyingElement> self(*this);
    sequence = pr::Tweens::Sequence();
    // With a delay of 0.2 and the default flight of 0.5, the icon arrives at 0.7 and the two bump
    // halves of 0.05 each end at 0.8 seconds.
    sequence.AppendInterval(delay)
        .Append(flight)
        .AppendCallback([element, target] {
            // The copy that arrives takes over the target's bump from the one before.
            if (pr::RectTransform* bumped = target.Get()) pr::Tweens::Kill(bumped);
            // Only hidden, not destroyed: the component must still be there for Finish after the
            // bump.
            if (element) element->GetGameObject().SetActive(false);
        })
        .Append(ScaleTween(target, BumpScale))
        .Append(ScaleTween(target, 1))
        .AppendCallback([self] {
            if (UITutorialFlyingElement* flying = self.Get()) flying->Finish();
        });
}

pr::TweenHandle UITutorialFlyingElement::ScaleTween(const pr::Ref<pr::RectTransform>& target, float scale) {
    return pr::Tweens::To([target] { return target ? target->LocalScale() : pr::Vector3::One(); },
                          [target](pr::Vector3 value) {
                              if (target) target->SetLocalScale(value);
                          },
                          pr::Vector3{scale, scale, scale}, BumpDuration / 2);
}

void UITutorialFlyingElement::Finish() {
    // Listeners receive a reference to this element, so they are told before it is destroyed.
    OnFlyComplete.Invoke(*this);
    pr::Destroy(GetGameObject());
}

void UITutorialFlyingElement::StopTween() {
    if (sequence.IsActive()) sequence.Kill(false);
    sequence = {};
}

void UITutorialFlyingElement::Dispose() {
    StopTween();
    pr::Destroy(GetGameObject());
}
