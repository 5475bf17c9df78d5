/*
 * Runs one cut: PlayFlyAnimation2 starts the flight and stores the caller's callback, the move
 * tween runs the cut on arrival, and the animator's completion event leads to Compleate, which
 * destroys the object and reports back. Update keeps sizing the blade to the camera.
 */
#include "gameplay/boosters/Scissors.h"

#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

void Scissors::Awake() {
    if (pr::AnimatorComponent* animator = _animator.Get())
        _completeListener = animator->Events().Add(std::string(CompleteEvent), [this] { Compleate(); });
}

void Scissors::OnDestroy() {
    if (pr::AnimatorComponent* animator = _animator.Get()) animator->Events().Remove(_completeListener);
    _moveTween.Kill();
    _bladeTween.Kill();
}

void Scissors::PlayFlyAnimation2(pr::Vector3 p1, pr::Vector3 p2, std::function<void()> cut,
                                 std::function<void()> complete) {
    onComplete = std::move(complete);
    // Sorting by x keeps d.x at zero or above, so swapped ends give the same facing unless their x
    // is equal: (3, 0, 1) and (1, 0, 1) give d = (2, 0, 0) and the midpoint (2, 0, 1).
    const pr::Vector3& hi = p1.x > p2.x ? p1 : p2;
    const pr::Vector3& lo = p1.x > p2.x ? p2 : p1;
    pr::Vector3 d = hi - lo;
    _moveTween.Kill();
    _moveTween = pr::Tweens::Move(GetTransform(), lo + d / 2, FlyTime).OnComplete(std::move(cut));
    pr::Transform* blade = _p0.Get();
    if (!blade) return;
    // Across the cut segment, lying flat for a rope on the board.
    pr::Quaternion across = pr::Quaternion::LookRotation(pr::Vector3::Cross(d, pr::Vector3::Up()));
    blade->SetRotation(across);
    _bladeTween.Kill();
    _bladeTween = pr::Tweens::Rotate(*blade, across.EulerAngles(), BladeTurnTime).SetDelay(BladeTurnDelay);
}

void Scissors::Compleate() {
    // Moved to a local first, so the callback runs at most once and does not depend on this
    // object's members.
    std::function<void()> complete = std::move(onComplete);
    onComplete = nullptr;
    pr::Destroy(GetGameObject());
    if (complete) complete();
}

void Scissors::Update() {
    pr::Transform* blade = _p0.Get();
    pr::CameraComponent* camera = cam.Get();
    if (!blade || !camera) return;
    float aspect = camera->Aspect();
    float height = camera->GetTransform().Position().y;
    blade->SetLocalScale(pr::Vector3::One() * (height * _k * aspect * aspect));
}
