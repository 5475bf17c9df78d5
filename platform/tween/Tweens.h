#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace pr {

class Transform;

/// Making tweens. A new tween starts on its phase's next pass; its start value is read when its
/// delay has passed. Without SetEase it takes the manager's default ease.
namespace Tweens {

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration);
/// Turns the shorter way between the two rotations.
TweenHandle To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
               float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
/// Rounds to the nearest integer, ties to even; the setter sees every update's value.
TweenHandle To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
/// A number from `from` to `to`, handed to `onValue` on every update.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
TweenHandle Value(int from, int to, float duration, std::function<void(int)> onValue);

SequenceHandle Sequence();

/// Transform tweens: the transform is their target, and they die quietly if it is destroyed.
TweenHandle Move(Transform& transform, Vector3 end, float duration);
TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
TweenHandle Scale(Transform& transform, Vector3 end, float duration);
TweenHandle Scale(Transform& transform, float end, float duration);
/// World rotation, the shorter way, to the rotation of `endEulerDegrees`.
TweenHandle Rotate(Transform& transform, Vector3 endEulerDegrees, float duration);
TweenHandle LocalRotateQuaternion(Transform& transform, Quaternion end, float duration);
/// Local Euler angles from their current values (each 0..360) straight to `endEulerDegrees`, so
/// a half turn goes the way the angles say.
TweenHandle LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration);

/// Kills every tween with this target; with `complete` they jump to their end first.
int Kill(const void* target, bool complete = false);
bool IsTweening(const void* target);

} // namespace Tweens

} // namespace pr
