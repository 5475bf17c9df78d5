/*
 * Switches between the pin tutorial and the booster tutorial and pauses or resumes the level by
 * message. Entering the game screen with a tutorial field sets up and shows the pin screen. An
 * unlocked booster hides it and sends out a show request carrying a callback; when that callback
 * is invoked with the rectangles to point at, the booster screen opens and the level pauses. A
 * request to use a booster closes that screen and lifts the pause.
 */
#include "gameplay/hud/tutorial/UITutorialController.h"

#include "foundation/messages/LevelMessages.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/messages/TutorialMessages.h"
#include "gameplay/scene/UIContextLevel.h"

void UITutorialController::Awake() {
    MessageExt::RegisterHandler<MessageUseBoosterRequest>(*this);
    MessageExt::RegisterHandler<MessageBoosterUnlocked>(*this);
}

void UITutorialController::OnDestroy() {
    MessageExt::UnRegisterHandler<MessageUseBoosterRequest>(*this);
    MessageExt::UnRegisterHandler<MessageBoosterUnlocked>(*this);
}

void UITutorialController::OnEnableGameScreen(const std::any& uiContext) {
    const auto* context = std::any_cast<UIContextLevel>(&uiContext);
    // The pointer form of any_cast yields null for another content type instead of throwing, so a
    // foreign context is ignored.
    if (!context) return;
    _currentLevelCamera = context->LevelCamera;
    TutorialGameFieldManager* field = context->TutorialGameFieldManager.Get();
    UIPinTutorialScreen* pinTutorial = _pinTutorialScreen.Get();
    // A level without a tutorial field stops here, with the camera stored and both screens
    // untouched.
    if (!field || !pinTutorial) return;
    GameCameraComponent* levelCamera = _currentLevelCamera.Get();
    const pr::Canvas* canvas = _parentCanvas.Get();
    pinTutorial->Initialize(*field, levelCamera ? levelCamera->CameraObject() : nullptr,
                            canvas ? canvas->ScaleFactor() : 0);
    if (UIBoosterTutorialScreen* boosterTutorial = _boosterTutorialScreen.Get()) boosterTutorial->Hide();
    pinTutorial->Show();
}

void UITutorialController::OnDisableGameScreen() {
    if (UIBoosterTutorialScreen* boosterTutorial = _boosterTutorialScreen.Get()) boosterTutorial->Hide();
    if (UIPinTutorialScreen* pinTutorial = _pinTutorialScreen.Get()) pinTutorial->Hide();
}

void UITutorialController::Handle(MessageBoosterUnlocked& message) {
    if (UIPinTutorialScreen* pinTutorial = _pinTutorialScreen.Get()) pinTutorial->Hide();
    TutorialScreenShowMessage show;
    // The receiver of the message supplies the target rectangles through this callback, so this
    // class needs no knowledge of where the booster's button is.
    show.OnBoosterUiHandleAction = {this, &UITutorialController::InitializeBoosterTutorialScreen};
    show.BoosterID = message.BoosterId;
    MessageExt::DispatchMessage(show);
}

void UITutorialController::InitializeBoosterTutorialScreen(pr::Ref<pr::RectTransform> arrowTarget,
                                                           pr::Ref<pr::RectTransform> animationTarget,
                                                           std::string boosterId, Callback<void()> done) {
    UIBoosterTutorialScreen* screen = _boosterTutorialScreen.Get();
    if (screen) {
        // The lambda holds its own copy of the callback, because the screen can run it after this
        // method has returned, and it tolerates an empty one.
        screen->Initialize(arrowTarget, animationTarget, boosterId, [done] {
            if (done) done();
        });
        screen->Show();
    }
    MessageGameLevelPause pause;
    pause.IsPaused = true;
    MessageExt::DispatchMessage(pause);
}

void UITutorialController::Handle(MessageUseBoosterRequest&) {
    if (UIBoosterTutorialScreen* screen = _boosterTutorialScreen.Get()) screen->Hide();
    MessageGameLevelPause pause;
    pause.IsPaused = false;
    MessageExt::DispatchMessage(pause);
}
