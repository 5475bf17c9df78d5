#pragma once

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Pose.h"
#include "platform/physics/ShapeGeometry.h"

namespace pr {

/// Minimum translation that moves shape `a` out of shape `b` (both placed in the world).
/// False when they do not overlap.
bool ComputeShapePenetration(const ShapeGeometry& a, const Pose& poseA, const ShapeGeometry& b,
                             const Pose& poseB, Penetration& result);

/// Where along segments [p1, q1] and [p2, q2] they come closest, as fractions in [0, 1].
void ClosestParametersOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                                 float& s, float& t);
/// Closest points between segments [p1, q1] and [p2, q2].
void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                             Vector3& onFirst, Vector3& onSecond);

} // namespace pr
