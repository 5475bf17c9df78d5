/*
 * Turns booster messages into changes of the overlays. A use request opens the overlay of its
 * booster and sends the activation message, at once or on the button's click; the
 * activation-started message then hides the overlay or, for the freeze, starts its animation;
 * completion is answered with a use response. The grid bounds and camera taken from the level
 * context place the hole of the cut and shuffle overlays, while the freeze overlay is laid over
 * the level timer and its header.
 */
#include "gameplay/hud/booster/UIBoosterController.h"

#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/BoosterId.h"
#include "gameplay/boosters/TimeFreezeBooster.h"
#include "gameplay/scene/UIContextLevel.h"

void UIBoosterController::Awake() {
    MessageExt::RegisterHandler<MessageUseBoosterRequest>(*this);
    MessageExt::RegisterHandler<MessageLevelBoosterActivationStarted>(*this);
    MessageExt::RegisterHandler<MessageLevelBoosterActivationComplete>(*this);
    MessageExt::RegisterHandler<MessageBoosterUIActivationCanceled>(*this);
}

// Mirrors Awake: a message type registered there needs its line here too, or its registration
// would outlast the component.
void UIBoosterController::OnDestroy() {
    MessageExt::UnRegisterHandler<MessageUseBoosterRequest>(*this);
    MessageExt::UnRegisterHandler<MessageLevelBoosterActivationStarted>(*this);
    MessageExt::UnRegisterHandler<MessageLevelBoosterActivationComplete>(*this);
    MessageExt::UnRegisterHandler<MessageBoosterUIActivationCanceled>(*this);
}

void UIBoosterController::OnEnableGameScreen(const std::any& uiContext) {
    // The pointer form of any_cast gives null for an empty or different payload instead of
    // throwing. The bounds and camera from before then stay in place.
    const auto* context = std::any_cast<UIContextLevel>(&uiContext);
    if (!context) return;
    _currentLevelBounds = context->LevelGridBounds;
    _currentLevelCamera = context->LevelCamera;
}

void UIBoosterController::OnDisableGameScreen() {
    HideCutRopeScreen();
    HideShuffleScreen();
    HideTimeFreezeScreen();
}

void UIBoosterController::Handle(MessageUseBoosterRequest& message) {
    const std::string id = BoosterId::ToLowerInvariant(message.BoosterId);
    // The id is captured by copy because a button can run this after the request message is gone.
    auto activate = [id] {
        MessageBoosterUIScreenActivate activateMessage;
        activateMessage.BoosterId = id;
        MessageExt::DispatchMessage(activateMessage);
    };
    // The cut overlay has no button, so its activation is sent right here, after the shown
    // message. The other two hand `activate` to their button and wait for the click.
    if (id == BoosterId::BoosterCut) {
        ShowCutRopeScreen();
        MessageExt::DispatchMessage(MessageBoosterUIScreenShown{});
        activate();
    } else if (id == BoosterId::BoosterShuffle) {
        ShowShuffleScreen(activate);
        MessageExt::DispatchMessage(MessageBoosterUIScreenShown{});
    } else if (id == BoosterId::BoosterFreezeTime) {
        ShowTimeFreezeScreen(activate);
        MessageExt::DispatchMessage(MessageBoosterUIScreenShown{});
    }
}

void UIBoosterController::Handle(MessageLevelBoosterActivationStarted message) {
    if (!message.Booster) return;
    const std::string id = BoosterId::ToLowerInvariant(message.Booster->ID());
    if (id == BoosterId::BoosterCut) {
        HideCutRopeScreen();
    } else if (id == BoosterId::BoosterShuffle) {
        HideShuffleScreen();
    } else if (id == BoosterId::BoosterFreezeTime) {
        // Unlike the other two, the freeze overlay stays open here: it plays its animation and
        // hides itself at the end. That needs the booster, the overlay and the level timer
        // together.
        auto* freeze = dynamic_cast<TimeFreezeBooster*>(message.Booster);
        TimeFreezeBoosterScreen* screen = _parts.timeFreezeScreen.Get();
        UILevelTimerController* timer = _parts.levelTimer.Get();
        if (freeze && screen && timer) screen->PlayActivationAnimation(*timer, *freeze);
    }
}

void UIBoosterController::Handle(MessageLevelBoosterActivationComplete message) {
    if (!message.Booster) return;
    MessageUseBoosterResponse response;
    response.BoosterId = message.Booster->ID();
    response.IsUsed = true;
    MessageExt::DispatchMessage(response);
}

void UIBoosterController::Handle(MessageBoosterUIActivationCanceled message) {
    if (message.BoosterID == BoosterId::BoosterCut) {
        HideCutRopeScreen();
    } else if (message.BoosterID == BoosterId::BoosterShuffle) {
        HideShuffleScreen();
    } else if (message.BoosterID == BoosterId::BoosterFreezeTime) {
        HideTimeFreezeScreen();
    }
}

void UIBoosterController::ShowCutRopeScreen() {
    BoosterScreenWithHole* screen = _parts.cutRopeScreen.Get();
    if (!screen) return;
    PlaceHoleOverGrid(*screen);
    screen->Show();
}

void UIBoosterController::ShowShuffleScreen(std::function<void()> callback) {
    BoosterScreenWithHoleAndButton* screen = _parts.shuffleScreen.Get();
    if (!screen) return;
    PlaceHoleOverGrid(*screen);
    screen->SetButtonCallback(std::move(callback));
    screen->Show();
}

void UIBoosterController::ShowTimeFreezeScreen(std::function<void()> callback) {
    TimeFreezeBoosterScreen* screen = _parts.timeFreezeScreen.Get();
    if (!screen) return;
    UILevelTimerController* timer = _parts.levelTimer.Get();
    pr::RectTransform* header = _parts.levelTimerHeader.Get();
    // Without the timer's rect or the header the holes keep their last place, and the overlay
    // still opens.
    if (timer && timer->TimerRect() && header) screen->CenterHoleToRect(*timer->TimerRect(), *header);
    screen->SetButtonCallback(std::move(callback));
    screen->Show();
}

void UIBoosterController::HideCutRopeScreen() {
    if (BoosterScreenWithHole* screen = _parts.cutRopeScreen.Get()) screen->Hide();
}

void UIBoosterController::HideShuffleScreen() {
    if (BoosterScreenWithHoleAndButton* screen = _parts.shuffleScreen.Get()) screen->Hide();
}

void UIBoosterController::HideTimeFreezeScreen() {
    if (TimeFreezeBoosterScreen* screen = _parts.timeFreezeScreen.Get()) screen->Hide();
}

pr::Vector2 UIBoosterController::ToCanvas(pr::Vector3 world) const {
    GameCameraComponent* levelCamera = _currentLevelCamera.Get();
    pr::CameraComponent* camera = levelCamera ? levelCamera->CameraObject() : nullptr;
    const pr::Canvas* canvas = _parts.parentCanvas.Get();
    const float scale = canvas ? canvas->ScaleFactor() : 0;
    // A missing camera or canvas, or a scale of 0, gives the origin instead of a division by zero.
    if (!camera || scale == 0) return {};
    const pr::Vector3 screen = camera->WorldToScreenPoint(world);
    // A screen point of 540, 960 at a scale factor of 1.5 becomes 360, 640 in canvas units.
    return pr::Vector2{screen.x, screen.y} / scale;
}

void UIBoosterController::PlaceHoleOverGrid(BoosterScreenWithHole& screen) const {
    const pr::Vector3 center = _currentLevelBounds.center;
    const pr::Vector3 extents = _currentLevelBounds.extents;
    // The two opposite corners go through the camera separately, so the hole's size follows the
    // camera's view. With the centre at 0, 0 and extents of 3, 4 they are -3, -4 and 3, 4.
    screen.SetHolePositionAndSize(ToCanvas(center), ToCanvas(center - extents), ToCanvas(center + extents));
}
