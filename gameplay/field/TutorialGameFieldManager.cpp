/*
 * Filters picks by the pin's address before the base call, and announces each pass once the base
 * call returns.
 */
#include "gameplay/field/TutorialGameFieldManager.h"

void TutorialGameFieldManager::StartMove(PinSlot& slot, RopePin& pin, pr::Vector2 pos) {
    if (&pin != _tutorialPin.Get()) return;
    GameFieldManager::StartMove(slot, pin, pos);
}

void TutorialGameFieldManager::FindAndRemoveFreeRopes() {
    GameFieldManager::FindAndRemoveFreeRopes();
    OnFreeRopesCheckComplete.Invoke();
}
