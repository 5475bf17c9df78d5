#include "gameplay/hud/tutorial/UITutorialFlyingElement.h"

#include "gameplay/hud/HudRects.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void UITutorialFlyingElement::Start(float delay, const pr::Rect& animationTarget) {
    StopTween();
    pr::RectTransform* rect = _myRect.Get();
    if (!rect) return;
    pr::Ref<pr::RectTransform> target(rect);
    const pr::Vector2 end = HudRects::AnchoredPositionAt(*rect, animationTarget.Center());
    pr::TweenHandle flight =
        pr::Tweens::To([target] { return target ? target->AnchoredPosition() : pr::Vector2{}; },
                       [target](pr::Vector2 position) {
                           if (target) target->SetAnchoredPosition(position);
                       },
                       end, _flyDuration);
    pr::Ref<UITutorialFlyingElement> self(*this);
    sequence = pr::Tweens::Sequence();
    sequence.AppendInterval(delay)
        .Append(flight)
        .AppendCallback([target] {
            if (target) target->GetGameObject().SetActive(false);
        })
        .AppendInterval(BumpDuration)
        .AppendCallback([self] {
            if (UITutorialFlyingElement* element = self.Get()) element->Finish();
        });
}

void UITutorialFlyingElement::Finish() {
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
