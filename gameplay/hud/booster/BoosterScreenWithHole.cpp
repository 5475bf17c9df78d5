/*
 * Places the hole from the lower-left corner; the anchored position moves the pivot, so `center`
 * is the hole's middle only with a centred pivot.
 */
#include "gameplay/hud/booster/BoosterScreenWithHole.h"

#include "platform/scene/GameObject.h"

void BoosterScreenWithHole::SetHolePositionAndSize(pr::Vector2 center, pr::Vector2 min, pr::Vector2 max) {
    pr::RectTransform* hole = _hole.Get();
    if (!hole) return;
    hole->SetAnchors({0, 0}, {0, 0});
    hole->SetAnchoredPosition(center);
    hole->SetSizeDelta({max.x - min.x, max.y - min.y});
}
