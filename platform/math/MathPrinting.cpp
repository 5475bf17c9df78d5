/*
 * Prints vectors and colours as bracketed tuples; components go straight to the stream, so its
 * precision and format flags apply, and colours show unclamped floats.
 */
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <ostream>

namespace pr {

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << "(" << v.x << ", " << v.y << ")"; }

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace pr
