/*
 * Joins the booster messages, the level context and three overlays in one component. Messages
 * decide which Show or Hide method runs, OnEnableGameScreen supplies the grid and the camera, and
 * Parts supplies the interface objects they work on.
 */
#pragma once

#include "foundation/messages/BoosterMessages.h"
#include "foundation/messages/IMessageHandler.h"
#include "gameplay/camera/GameCameraComponent.h"
#include "gameplay/hud/IUIOnGameScreenWithContext.h"
#include "gameplay/hud/booster/BoosterScreenWithHole.h"
#include "gameplay/hud/booster/BoosterScreenWithHoleAndButton.h"
#include "gameplay/hud/booster/TimeFreezeBoosterScreen.h"
#include "gameplay/hud/timer/UILevelTimerController.h"
#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <functional>

/// Opens the booster overlays on a use request, starts the booster when the overlay confirms it,
/// and answers the end of a booster's activation with the use response that takes the stock.
class UIBoosterController : public pr::Component,
                            public IUIOnGameScreenWithContext,
                            public IMessageHandler<MessageUseBoosterRequest>,
                            public IMessageHandler<MessageLevelBoosterActivationStarted>,
                            public IMessageHandler<MessageLevelBoosterActivationComplete>,
                            public IMessageHandler<MessageBoosterUIActivationCanceled> {
public:
    // The refs are checked when they are used, so a missing overlay turns its own Show and Hide
    // calls into no-ops.
    struct Parts {
        pr::Ref<pr::Canvas> parentCanvas;
        pr::Ref<UILevelTimerController> levelTimer;
        // The freeze overlay's second hole is laid over this rect; its first goes over the timer's
        // own.
        pr::Ref<pr::RectTransform> levelTimerHeader;
        pr::Ref<BoosterScreenWithHole> cutRopeScreen;
        pr::Ref<BoosterScreenWithHoleAndButton> shuffleScreen;
        pr::Ref<TimeFreezeBoosterScreen> timeFreezeScreen;
    };

    explicit UIBoosterController(Parts parts) : _parts(std::move(parts)) {}

    void OnEnableGameScreen(const std::any& uiContext) override;
    // Hides all three overlays, whichever is open. The stored bounds and camera stay until the
    // next context replaces them.
    void OnDisableGameScreen() override;

    void Handle(MessageUseBoosterRequest& message) override;
    void Handle(MessageLevelBoosterActivationStarted message) override;
    void Handle(MessageLevelBoosterActivationComplete message) override;
    void Handle(MessageBoosterUIActivationCanceled message) override;

    void ShowCutRopeScreen();
    // The callback runs on the overlay's button, at most once per showing; an empty one makes the
    // click do nothing.
    void ShowShuffleScreen(std::function<void()> callback);
    void ShowTimeFreezeScreen(std::function<void()> callback);
    void HideCutRopeScreen();
    void HideShuffleScreen();
    void HideTimeFreezeScreen();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Puts the overlay's hole over the grid as the level camera shows it now.
    void PlaceHoleOverGrid(BoosterScreenWithHole& screen) const;
    // The screen position of a world point divided by the canvas scale factor, or 0, 0 when it
    // cannot be worked out.
    pr::Vector2 ToCanvas(pr::Vector3 world) const;

    Parts _parts;
    // In world units; the centre and two opposite corners are projected anew each time a hole is
    // placed over the grid.
    pr::Bounds _currentLevelBounds;
    pr::Ref<GameCameraComponent> _currentLevelCamera;
};
