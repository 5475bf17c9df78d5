/*
 * Locks the field's input, starts a fan under the camera and turns the grid over for the time the
 * fan reports. Two ends are raised separately: the fan's second callback closes the activation,
 * while the grid's callback finishes the ropes, unlocks the input and completes the booster. Boost
 * must run on an object owned by a shared_ptr, because the callbacks share ownership of it.
 */
#include "gameplay/boosters/ShuffleBooster.h"

#include "gameplay/boosters/Fan.h"
#include "gameplay/boosters/RopesTurnWithGrid.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"

#include <memory>

void ShuffleBooster::Boost(GameFieldManager& gameField, std::string fanTemplate) {
    _gameField = pr::Ref<GameFieldManager>(gameField);
    gameField.LockGameFieldInput(true);
    pr::CameraComponent* camera = gameField.Camera();
    pr::GameObject* object = pr::Instantiate(fanTemplate, camera ? &camera->GetTransform() : nullptr);
    Fan* fan = object ? object->GetComponent<Fan>() : nullptr;
    // The callbacks hold the booster: the manager lets go of it at the end of the turn, which may
    // come before the end of the fan's animation.
    std::shared_ptr<ShuffleBooster> self = std::static_pointer_cast<ShuffleBooster>(shared_from_this());
    if (fan) {
        object->GetTransform().SetLocalPosition(pr::Vector3::Zero());
        object->GetTransform().SetLocalRotation(pr::Quaternion::Identity());
        fan->PlayFanAnimations([self](float time) { self->FlipGameField(time); },
                               [self] { self->RaiseActivationComplete(); });
    }
    RaiseActivationStarted();
    if (!fan) {
        // Without its fan the grid still turns, only unseen.
        pr::Log::Error("no fan could be made from the template \"" + fanTemplate + "\"");
        FlipGameField(FallbackFlipTime);
        RaiseActivationComplete();
    }
}

void ShuffleBooster::FlipGameField(float time) {
    GameFieldManager* field = _gameField.Get();
    // Dispose clears this reference, so a fan callback that comes after it turns nothing.
    if (!field) return;
    std::shared_ptr<ShuffleBooster> self = std::static_pointer_cast<ShuffleBooster>(shared_from_this());
    PinSlotsGrid* grid = field->Grid();
    pr::RopeSolverComponent* solver = field->RopesSolver();
    std::shared_ptr<RopesTurnWithGrid> ropes =
        grid && solver ? std::make_shared<RopesTurnWithGrid>(*solver, *grid) : nullptr;
    // Capturing ropes keeps the helper alive until the turn ends; the field is looked up again
    // there because it may be gone by then.
    auto done = [self, ropes] {
        if (ropes) ropes->Finish();
        if (GameFieldManager* live = self->_gameField.Get()) live->LockGameFieldInput(false);
        self->RaiseComplete();
    };
    // Without a grid the end runs at once, so the input does not stay locked.
    if (grid)
        grid->Flip(time, done);
    else
        done();
}
