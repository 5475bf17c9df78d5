/*
 * Passes the cursor's position, its side and length changes on to the solver of the rope on the
 * same object. The solver is looked up again for each call, so without an actor or a solver a call
 * reaches nothing and raises no error.
 */
#include "platform/world/RopeCursorComponent.h"

#include "platform/world/RopeActorComponent.h"

namespace pr {

RopeCursorComponent::RopeCursorComponent(float cursorMu, bool direction)
    : _cursorMu(cursorMu), _direction(direction) {}

RopeActorComponent* RopeCursorComponent::Actor() const {
    return GetGameObject().GetComponent<RopeActorComponent>();
}

void RopeCursorComponent::Apply() {
    RopeActorComponent* actor = Actor();
    if (IRopeSolver* solver = actor ? actor->Solver() : nullptr)
        solver->SetCursor(actor->Handle(), _cursorMu, _direction);
}

void RopeCursorComponent::ChangeLength(float delta) {
    RopeActorComponent* actor = Actor();
    if (IRopeSolver* solver = actor ? actor->Solver() : nullptr) {
        // The cursor goes out again before the length change, so this component's values apply
        // even if Apply found no solver earlier.
        solver->SetCursor(actor->Handle(), _cursorMu, _direction);
        solver->ChangeLength(actor->Handle(), delta);
    }
}

void RopeCursorComponent::SetDirection(bool direction) {
    _direction = direction;
    Apply();
}

} // namespace pr
