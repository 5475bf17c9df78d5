/*
 * Declares the component that connects the game screen's enable and disable calls and two booster
 * messages to the tutorial screens. It holds references to the screens and looks them up at each
 * use, so a screen that is absent is skipped. Handlers stay registered from Awake to OnDestroy,
 * independent of the game screen being entered or left.
 */
#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/hud/IUIOnGameScreenWithContext.h"
#include "gameplay/hud/tutorial/UIBoosterTutorialScreen.h"
#include "gameplay/hud/tutorial/UIPinTutorialScreen.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <string>

/// Starts the two tutorials of the game screen: the pin tutorial on tutorial levels and the
/// introduction of a booster that unlocks on this level, which pauses the level until the
/// booster's button is used.
class UITutorialController : public pr::Component,
                             public IUIOnGameScreenWithContext,
                             public IMessageHandler<MessageUseBoosterRequest>,
                             public IMessageHandler<MessageBoosterUnlocked> {
public:
    UITutorialController(pr::Ref<pr::Canvas> parentCanvas,
                         pr::Ref<UIBoosterTutorialScreen> boosterTutorialScreen,
                         pr::Ref<UIPinTutorialScreen> pinTutorialScreen)
        : _parentCanvas(std::move(parentCanvas)), _boosterTutorialScreen(std::move(boosterTutorialScreen)),
          _pinTutorialScreen(std::move(pinTutorialScreen)) {}

    // The context must hold a UIContextLevel by value; anything else leaves the tutorials as they
    // are.
    void OnEnableGameScreen(const std::any& uiContext) override;
    void OnDisableGameScreen() override;

    void Handle(MessageUseBoosterRequest& message) override;
    void Handle(MessageBoosterUnlocked& message) override;

    // Public because it is handed out as the callback of the show message; it also sends the
    // pause, so calling it directly stops the level too.
    void InitializeBoosterTutorialScreen(pr::Ref<pr::RectTransform> arrowTarget,
                                         pr::Ref<pr::RectTransform> animationTarget, std::string boosterId,
                                         Callback<void()> done);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    pr::Ref<pr::Canvas> _parentCanvas;
    pr::Ref<UIBoosterTutorialScreen> _boosterTutorialScreen;
    pr::Ref<UIPinTutorialScreen> _pinTutorialScreen;
    // Replaced on each entry with a valid level context, before the check for a tutorial field.
    pr::Ref<GameCameraComponent> _currentLevelCamera;
};
