/*
 * Builds tweens and registers them with the live manager at once, so each starts moving in the
 * next pass of its update type with no separate start call. The calls differ in the getter and
 * setter they supply: the getter is read when the delay is over, not at creation, and the setter
 * gets the value on each move. Transform tweens also go through OnTransform, which guards against
 * a destroyed transform and sets the target for kill-by-target. Creating a tween throws when no
 * manager exists.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace pr::Tweens {

namespace {
template <class T>
TweenHandle Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto tween = std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    return TweenHandle(TweenManager::Current().Add(std::move(tween)));
}

/// A tween of one property of a transform, through a handle so a destroyed transform is never
/// touched.
template <class T, class Get, class Set>
TweenHandle OnTransform(Transform& transform, T end, float duration, Get get, Set set) {
    Ref<Transform> ref(transform);
    // The manager notices a destroyed transform only in its next pass, and a Kill(true) before
    // that still evaluates the tween. The getter then gives a default value and the setter drops
    // what it receives.
    TweenHandle handle = Make<T>([ref, get] { return ref ? get(*ref) : T{}; },
                                 [ref, set](T value) {
                                     if (Transform* alive = ref.Get()) set(*alive, value);
                                 },
                                 end, duration);
    // The stored identity is the address of the SceneObject part, and Kill and IsTweening compare
    // raw addresses, so they need that same pointer.
    handle.SetTarget(static_cast<SceneObject&>(transform));
    return handle;
}
} // namespace

// No target is set here: unless the caller adds a target or link, the tween runs on whatever
// becomes of the objects its functions use.
TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
               float duration) {
    return Make<Quaternion>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}
// Halfway from 0 to 5 is 2.5, which rounds to 2 in the default rounding mode.
TweenHandle To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
    return Make<int>(std::move(getter), std::move(setter), end, duration);
}

// The start is the captured number. With incremental loops, 0 to 10 runs 10 to 20 in the second
// loop.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make<float>([from] { return from; }, std::move(onValue), to, duration);
}

// onValue runs on every move, even when the rounded number has not changed.
TweenHandle Value(int from, int to, float duration, std::function<void(int)> onValue) {
    return Make<int>([from] { return from; }, std::move(onValue), to, duration);
}

SequenceHandle Sequence() {
    // Inside this namespace the plain name Sequence means this function, so the class has to be
    // qualified.
    auto& added = TweenManager::Current().Add(std::make_unique<pr::Sequence>());
    return SequenceHandle(static_cast<pr::Sequence&>(added));
}

// Works in world space. Two tweens moving the same transform both write; in one pass the later in
// the manager's list wins.
TweenHandle Move(Transform& transform, Vector3 end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

TweenHandle LocalMove(Transform& transform, Vector3 end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

TweenHandle Scale(Transform& transform, Vector3 end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

// Sets all three axes to the same end rather than multiplying: (1, 2, 1) with end 3 finishes at
// (3, 3, 3).
TweenHandle Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// Goes by quaternion and takes the shorter way: from 0, an end of 270 degrees turns 90 the other
// way, and 360 does not turn at all.
TweenHandle Rotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return OnTransform(
        transform, Quaternion::Euler(endEulerDegrees), duration, [](Transform& t) { return t.Rotation(); },
        [](Transform& t, Quaternion q) { t.SetRotation(q); });
}

TweenHandle LocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
    return OnTransform(
        transform, end, duration, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, Quaternion q) { t.SetLocalRotation(q); });
}

// Each angle is interpolated as a plain number, unlike in Rotate: from 0 to 360 makes a full turn,
// and incremental loops add up, so 0 to 90 goes on from 90 to 180.
TweenHandle LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration) {
    return OnTransform(
        transform, endEulerDegrees, duration, [](Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
}

// Returns the number of tweens killed, 0 for a null target.
int Kill(const void* target, bool complete) { return TweenManager::Current().KillTarget(target, complete); }

bool IsTweening(const void* target) { return TweenManager::Current().IsTweening(target); }

} // namespace pr::Tweens
