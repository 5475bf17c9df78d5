/*
 * Turns the UI system's safe area into anchors given as fractions of the screen, applied on
 * enabling and at each layout, but only when the fractions differ from the last ones.
 */
#include "platform/ui/SafeArea.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace pr {

void SafeArea::OnEnable() {
    _appliedOnce = false;
    Apply();
}

void SafeArea::Apply() {
    UISystem* ui = UISystem::TryCurrent();
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!ui || !rect) return;
    Vector2 screen = ui->ScreenSize();
    Rect area = ui->SafeArea();
    // On a 1000 wide screen, an area at 50 with width 900 gives 0.05 and 0.95.
    Vector2 min{area.x / screen.x, area.y / screen.y};
    Vector2 max{(area.x + area.width) / screen.x, (area.y + area.height) / screen.y};
    if (_appliedOnce && min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    _appliedOnce = true;
    rect->SetPlacement(min, max, rect->Pivot(), Vector2::Zero(), Vector2::Zero());
    _applied.Emit(min, max);
}

} // namespace pr
