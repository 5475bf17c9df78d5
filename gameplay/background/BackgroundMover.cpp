/*
 * Plays a one-time slide: Awake saves the placed local position before zeroing it, and Start
 * tweens back to it, then has the component destroyed, not its object.
 */
#include "gameplay/background/BackgroundMover.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void BackgroundMover::Awake() {
    _targetLocalPosition = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition(pr::Vector3::Zero());
}

void BackgroundMover::Start() {
    pr::Ref<BackgroundMover> self(this);
    pr::Tweens::LocalMove(GetTransform(), _targetLocalPosition, MoveTime)
        .SetEase(pr::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([self] {
            if (BackgroundMover* mover = self.Get()) pr::Destroy(*mover);
        });
}
