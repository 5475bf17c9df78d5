/*
 * Passes level calls on to a game field that may be absent, looking the reference up each time.
 * Without a field, commands do nothing and queries give neutral answers: false, empty bounds or a
 * null event.
 */
#include "gameplay/level/GameFieldManagerLink.h"

void GameFieldManagerLink::Initialize(GameCameraComponent& levelCamera) {
    if (GameFieldManager* field = _field.Get()) field->Initialize(levelCamera);
}

void GameFieldManagerLink::ApplyColorSchemes(const std::vector<RopeColorSchemeData>& ropeSchemes,
                                             const std::vector<GameElementsFigureData>& figuresScheme) {
    if (GameFieldManager* field = _field.Get()) field->ApplyColorSchemes(ropeSchemes, figuresScheme);
}

void GameFieldManagerLink::ProcessTouch(pr::Vector2 pos, bool isStarted) {
    if (GameFieldManager* field = _field.Get()) field->ProcessTouch(pos, isStarted);
}

void GameFieldManagerLink::ProcessDrag(pr::Vector2 drag, pr::Vector2 pos) {
    if (GameFieldManager* field = _field.Get()) field->ProcessDrag(drag, pos);
}

void GameFieldManagerLink::LockGameFieldInput(bool isLocked) {
    if (GameFieldManager* field = _field.Get()) field->LockGameFieldInput(isLocked);
}

void GameFieldManagerLink::CancelMove() {
    if (GameFieldManager* field = _field.Get()) field->CancelMove();
}

bool GameFieldManagerLink::IsAnyRopesAnimating() const {
    const GameFieldManager* field = _field.Get();
    return field && field->IsAnyRopesAnimating();
}

// True while the field's check is still running or a rope is moving or animated; both must have
// ended before the board counts as at rest. This is wider than IsAnyRopesAnimating, which leaves
// out the check.
bool GameFieldManagerLink::IsBoardSettling() const {
    const GameFieldManager* field = _field.Get();
    return field && (!field->IsCheckIdle() || field->IsAnyRopeMovingOrAnimated());
}

// Default bounds stand for a missing field, so callers can't tell the two apart from the result
// alone.
pr::Bounds GameFieldManagerLink::GameGridBounds() const {
    const GameFieldManager* field = _field.Get();
    return field ? field->GameGridBounds() : pr::Bounds{};
}

void GameFieldManagerLink::Dispose() {
    if (GameFieldManager* field = _field.Get()) field->Dispose();
}

// Points into the field itself: check for null before subscribing, and don't keep the pointer
// beyond the field's lifetime. The two getters below work the same way.
Event<>* GameFieldManagerLink::OnFirstMove() {
    GameFieldManager* field = _field.Get();
    return field ? &field->OnFirstMove : nullptr;
}

Event<>* GameFieldManagerLink::OnAllRopesRemoved() {
    GameFieldManager* field = _field.Get();
    return field ? &field->OnAllRopesRemoved : nullptr;
}

Event<>* GameFieldManagerLink::OnLastRopeRemoveAnimationComplete() {
    GameFieldManager* field = _field.Get();
    return field ? &field->OnLastRopeRemoveAnimationComplete : nullptr;
}
