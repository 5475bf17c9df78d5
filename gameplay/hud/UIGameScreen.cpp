/*
 * Keeps the level context, passes it to the children on enable, tells them to let go on disable,
 * and does both in turn when the data changes in between.
 */
#include "gameplay/hud/UIGameScreen.h"

#include "gameplay/hud/IUIOnGameScreenWithContext.h"
#include "platform/scene/GameObject.h"

UIGameScreen::UIGameScreen() { SetScreenName(ScreenId); }

void UIGameScreen::Awake() { SetContent(&GetGameObject()); }

void UIGameScreen::SetData(const std::any& dataProvider) {
    _context = dataProvider;
    // While the children are off the context is only stored; OnEnable hands it over later.
    if (!_childrenEnabled) return;
    // The children let go of the old context before they get the new one.
    DisableChildren();
    EnableChildren();
}

void UIGameScreen::OnEnable() { EnableChildren(); }

void UIGameScreen::OnDisable() { DisableChildren(); }

void UIGameScreen::EnableChildren() {
    _childrenEnabled = true;
    for (IUIOnGameScreenWithContext* child :
         GetGameObject().GetComponentsInChildren<IUIOnGameScreenWithContext>(true))
        child->OnEnableGameScreen(_context);
}

void UIGameScreen::DisableChildren() {
    _childrenEnabled = false;
    for (IUIOnGameScreenWithContext* child :
         GetGameObject().GetComponentsInChildren<IUIOnGameScreenWithContext>(true))
        child->OnDisableGameScreen();
}
