/*
 * Chooses the target's lower-left offset from the screen's shape and the safe area's bottom
 * anchor. Start does so once from the target's own anchors, and each safe area applied while the
 * widget is enabled does so again.
 */
#include "foundation/ui/widgets/UIWidgetBottomAreaModifier.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UISystem.h"

void UIWidgetBottomAreaModifier::Awake() {
    if (!_targetRect) _targetRect = dynamic_cast<pr::RectTransform*>(&GetTransform());
    _safeArea = GetComponent<pr::SafeArea>();
}

void UIWidgetBottomAreaModifier::OnEnable() {
    if (pr::SafeArea* safeArea = _safeArea.Get())
        _subscription = safeArea->OnSafeAreaApplied().Connect(
            [this](pr::Vector2 anchorMin, pr::Vector2 anchorMax) { Apply(anchorMin, anchorMax); });
}

void UIWidgetBottomAreaModifier::Start() {
    if (pr::RectTransform* target = _targetRect.Get()) Apply(target->AnchorMin(), target->AnchorMax());
}

void UIWidgetBottomAreaModifier::OnDisable() { _subscription.Disconnect(); }

void UIWidgetBottomAreaModifier::Apply(pr::Vector2 anchorMin, pr::Vector2) {
    pr::RectTransform* target = _targetRect.Get();
    pr::UISystem* ui = pr::UISystem::TryCurrent();
    if (!target || !ui) return;
    pr::Vector2 screen = ui->ScreenSize();
    // Height over width: 1080 x 2400 gives 2.22, above 1.8, so a bottom anchor of 0 selects the
    // modified offset, while 1080 x 1920 gives 1.78 and keeps the default one.
    float ratio = screen.y / screen.x;
    bool reachesBottom = anchorMin.y <= Epsilon;
    target->SetOffsetMin(ratio > EdgeAspectRatio && reachesBottom ? _modifiedOffsetMin : _defaultOffsetMin);
}
