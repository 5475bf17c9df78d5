/*
 * Forwards a level's booster calls to a boosters manager that may be absent. Each method looks the
 * reference up again, and without a manager the call does nothing.
 */
#include "gameplay/level/BoostersManagerLink.h"

#include "foundation/utilities/log/QDLog.h"
#include "gameplay/level/SimpleTimer.h"

void BoostersManagerLink::Initialize(GameFieldManager* gameFieldManager,
                                     const std::shared_ptr<SimpleTimer>& levelTimer) {
    BoostersManager* boosters = _boosters.Get();
    if (!boosters) return;
    // Reached only when a manager exists: a level without boosters passes silently, while one that
    // has them but lacks a field or timer is logged and left uninitialized.
    if (!gameFieldManager || !levelTimer) {
        QDLog::LogError("BoostersManagerLink: the level has no field or timer for its boosters");
        return;
    }
    boosters->Initialize(*gameFieldManager, *levelTimer);
}

void BoostersManagerLink::ActivateBooster(const std::string& boosterId) {
    if (BoostersManager* boosters = _boosters.Get()) boosters->ActivateBooster(boosterId);
}

void BoostersManagerLink::CancelBooster(const std::string& id) {
    if (BoostersManager* boosters = _boosters.Get()) boosters->CancelBooster(id);
}

void BoostersManagerLink::ProcessTouch(pr::Vector2 pos, bool isStarted) {
    if (BoostersManager* boosters = _boosters.Get()) boosters->ProcessTouch(pos, isStarted);
}

void BoostersManagerLink::Tick(float deltaTime) {
    if (BoostersManager* boosters = _boosters.Get()) boosters->Tick(deltaTime);
}

void BoostersManagerLink::Dispose() {
    if (BoostersManager* boosters = _boosters.Get()) boosters->Dispose();
}

// Returns the manager's own event, not a copy, so handlers are added directly to it. Callers must
// check for null, and the pointer must not be used after the manager is gone.
Event<IGameBooster&>* BoostersManagerLink::OnBoosterActivationStarted() {
    BoostersManager* boosters = _boosters.Get();
    return boosters ? &boosters->OnBoosterActivationStarted : nullptr;
}

Event<IGameBooster&>* BoostersManagerLink::OnBoosterActivationComplete() {
    BoostersManager* boosters = _boosters.Get();
    return boosters ? &boosters->OnBoosterActivationComplete : nullptr;
}

Event<IGameBooster&>* BoostersManagerLink::OnBoosterComplete() {
    BoostersManager* boosters = _boosters.Get();
    return boosters ? &boosters->OnBoosterComplete : nullptr;
}
