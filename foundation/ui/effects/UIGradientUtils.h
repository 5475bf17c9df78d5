#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIMesh.h"

namespace Utils {

/// The gradient effect's functions.
class UIGradientUtils final {
public:
    /// Two rows of a 2D affine map.
    struct Matrix2x3 {
        float m00 = 0, m01 = 0, m02 = 0, m10 = 0, m11 = 0, m12 = 0;
        /// (m00 x - m01 y + m02, m10 x + m11 y + m12).
        pr::Vector2 operator*(pr::Vector2 point) const {
            return {m00 * point.x - m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
        }
    };

    /// (cos a, sin a) of an angle in degrees.
    static pr::Vector2 RotationDirection(float angle);
    /// The direction corrected for the rectangle's aspect ratio, normalized.
    static pr::Vector2 CompensateAspectRatio(const pr::Rect& rect, pr::Vector2 direction);
    /// Turns a position inside the rectangle, taken from its centre, by the direction and adds 0.5.
    static Matrix2x3 LocalPositionMatrix(const pr::Rect& rect, pr::Vector2 direction);
    /// 0 when a and b are about equal, else clamp01((v - a) / (b - a)).
    static float InverseLerp(float a, float b, float v);
    /// lerp(lerp(a1, a2, t.x), lerp(b1, b2, t.x), t.y), unclamped.
    static pr::Color BilinearLerp(const pr::Color& a1, const pr::Color& a2, const pr::Color& b1,
                                  const pr::Color& b2, pr::Vector2 t);
    /// A vertex between two: position and normal interpolated, colour per 8-bit channel, tangent
    /// and both texture coordinates on their first three components with the fourth set to 0.
    static void Lerp(const pr::UIVertex& a, const pr::UIVertex& b, float t, pr::UIVertex& c);
};

} // namespace Utils
