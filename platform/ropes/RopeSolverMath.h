#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cmath>

namespace pr::rope_math {

inline Vector3 XYZ(const Vector4& v) { return {v.x, v.y, v.z}; }
inline void SetXYZ(Vector4& v, const Vector3& p) { v.x = p.x, v.y = p.y, v.z = p.z; }

/// How far a shape's points can lie from its pose's origin.
inline float Extent(const Bounds& b) { return b.extents.Magnitude() + b.center.Magnitude(); }

/// Positional friction: the share of a sliding move (squared length `slide2`) that a contact
/// cancels when it may hold back up to `grip` (friction coefficient times penetration depth).
/// A contact that holds the whole slide costs no square root.
inline float FrictionShare(float slide2, float grip) {
    return slide2 <= grip * grip ? 1.0f : grip / std::sqrt(slide2);
}

} // namespace pr::rope_math
