/*
 * Forwards the level controller's calls to the `BoostersManager` component, looking it up through
 * the `Ref` again on each call. Once the component is gone, the commands return quietly and the
 * event getters give null.
 */
#include "gameplay/boosters/BoostersManagerLink.h"

#include "platform/log/Log.h"

void BoostersManagerLink::Initialize(GameFieldManager* gameFieldManager,
                                     const std::shared_ptr<SimpleTimer>& levelTimer) {
    BoostersManager* manager = _manager.Get();
    if (!manager) return;
    // The manager takes the field by reference, so a null pointer has to stop here. The manager
    // then stays uninitialised by this call, and the log is the only sign of it.
    if (!gameFieldManager) {
        pr::Log::Error("the level's boosters got no game field; no booster can act on this level");
        return;
    }
    manager->Initialize(*gameFieldManager, levelTimer);
}

void BoostersManagerLink::ActivateBooster(const std::string& boosterId) {
    if (BoostersManager* manager = _manager.Get()) manager->ActivateBooster(boosterId);
}

void BoostersManagerLink::CancelBooster(const std::string& id) {
    if (BoostersManager* manager = _manager.Get()) manager->CancelBooster(id);
}

void BoostersManagerLink::ProcessTouch(pr::Vector2 pos, bool isStarted) {
    if (BoostersManager* manager = _manager.Get()) manager->ProcessTouch(pos, isStarted);
}

void BoostersManagerLink::Tick(float deltaTime) {
    if (BoostersManager* manager = _manager.Get()) manager->Tick(deltaTime);
}

void BoostersManagerLink::Dispose() {
    if (BoostersManager* manager = _manager.Get()) manager->Dispose();
}

// The pointer leads into the component itself, so it is good only while the component lives. Ask
// for it again rather than keep it.
Event<IGameBooster&>* BoostersManagerLink::OnBoosterActivationStarted() {
    BoostersManager* manager = _manager.Get();
    return manager ? &manager->OnBoosterActivationStarted : nullptr;
}

Event<IGameBooster&>* BoostersManagerLink::OnBoosterActivationComplete() {
    BoostersManager* manager = _manager.Get();
    return manager ? &manager->OnBoosterActivationComplete : nullptr;
}

Event<IGameBooster&>* BoostersManagerLink::OnBoosterComplete() {
    BoostersManager* manager = _manager.Get();
    return manager ? &manager->OnBoosterComplete : nullptr;
}
