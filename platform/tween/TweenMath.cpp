/*
 * Interpolates rotations along the arc between two quaternions, for any t.
 */
#include "platform/tween/TweenMath.h"

namespace pr {

Quaternion TweenMath<Quaternion>::Lerp(const Quaternion& a, const Quaternion& bIn, float t) {
    // Quaternion::Slerp clamps t; tweens need the overshoot of back and elastic eases too.
    Quaternion b = bIn;
    float cosTheta = Quaternion::Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one end picks the shorter arc.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sinTheta nears 0, and rounding could push the cosine above 1,
    // where acos gives NaN.
    if (cosTheta > 0.9995f)
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

} // namespace pr
