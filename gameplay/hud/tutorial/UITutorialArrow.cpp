/*
 * Places one rectangle above a target on demand and, while enabled, swings a second one up and
 * down with an endless tween that starts and stops with the component.
 */
#include "gameplay/hud/tutorial/UITutorialArrow.h"

#include "gameplay/animations/StopTween.h"
#include "gameplay/hud/HudRects.h"
#include "platform/tween/Tweens.h"

void UITutorialArrow::Point(const pr::Rect& arrowTarget) {
    pr::RectTransform* rect = _myRect.Get();
    if (!rect) return;
    // The anchors go to the corner first, since an anchored position is measured from them.
    rect->SetAnchors({0, 0}, {0, 0});
    pr::Vector2 position = HudRects::AnchoredPositionAt(*rect, arrowTarget.Center());
    // Half the target's height, in the arrow's own units.
    const pr::Rect ownWorld = rect->WorldRect();
    // With a size of 100 over a world width of 2 this is 50 units per world unit, so a target 4
    // high lifts the arrow 2 * 50 + 100 = 200 above its centre.
    const float unitsPerWorld = ownWorld.width > 0 ? rect->Size().x / ownWorld.width : 1;
    position.y += arrowTarget.height * 0.5f * unitsPerWorld + initialOffset;
    rect->SetAnchoredPosition(position);
}

void UITutorialArrow::OnEnable() {
    pr::RectTransform* arrow = _arrowRect.Get();
    if (!arrow) return;
    _restPosition = arrow->AnchoredPosition();
    pr::Ref<pr::RectTransform> target(arrow);
    _bob = pr::Tweens::To([target] { return target ? target->AnchoredPosition().y : 0.0f; },
                          [target](float y) {
                              if (target) target->SetAnchoredPosition({target->AnchoredPosition().x, y});
                          },
                          _restPosition.y - arrowAnimationOffset, arrowAnimationDuration)
               .SetEase(pr::Ease::InSine)
               .SetLoops(-1, pr::LoopType::Yoyo)
               .SetTarget(static_cast<pr::SceneObject&>(*arrow));
}

void UITutorialArrow::OnDisable() {
    StopTween(_bob);
    // Without this the next enable would take a position from mid-swing as the rest position, and
    // the arrow would creep downwards.
    if (pr::RectTransform* arrow = _arrowRect.Get()) arrow->SetAnchoredPosition(_restPosition);
}
