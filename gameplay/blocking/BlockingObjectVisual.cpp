/*
 * Maps the blocked and half-close flags to one of four animator states. SetVisualState and
 * SetActive do nothing once the animator is gone, while Dispose destroys the whole object either
 * way.
 */
#include "gameplay/blocking/BlockingObjectVisual.h"

#include "platform/scene/GameObject.h"

void BlockingObjectVisual::SetVisualState(bool isBlocked, bool playHalfCloseAnimation) {
    pr::AnimatorComponent* animator = _animator.Get();
    if (!animator) return;
    if (isBlocked)
        animator->Play(playHalfCloseAnimation ? "Semi_Open" : "Full_Close");
    else
        animator->Play(playHalfCloseAnimation ? "Semi_Open_To_Full_Open" : "Full_Open");
}

void BlockingObjectVisual::SetActive(bool isActive) {
    if (pr::AnimatorComponent* animator = _animator.Get()) animator->GetGameObject().SetActive(isActive);
}

void BlockingObjectVisual::Dispose() { pr::Destroy(GetGameObject()); }
