/*
 * Three-float value type on which the bounds, ray, plane, rotation and matrix code is built.
 * Operations return new values, apart from the compound assignments and the mutable index
 * operator. Helpers that divide by a length check it first, while operator/ does not check its
 * divisor.
 */
#pragma once

#include "platform/math/Mathf.h"

#include <cmath>
#include <iosfwd>

namespace pr {

/// A 3D vector or point in the left-handed world: +x right, +y up, +z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // No range check: an index other than 0 or 1 reaches z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // Too short to have a direction: returns zero, which callers such as LookRotation test
        // for.
        return m > Mathf::Epsilon ? *this / m : Zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping a and b flips the sign: Right() crossed with Up() gives Forward().
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside [0, 1] extrapolates: t = 1.5 ends half the span beyond b.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        // Works per component, so the result can mix both inputs. fmin prefers a number over a
        // NaN.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 delta = target - current;
        float distance = delta.Magnitude();
        // Returning target itself ends the motion exactly, and the Epsilon test keeps the division
        // below from a zero distance even when maxDelta is negative.
        if (distance <= maxDelta || distance < Mathf::Epsilon) return target;
        return current + delta / distance * maxDelta;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float m = v.Magnitude();
        // (3, 4, 0) with limit 2.5 has length 5 and is scaled by 0.5 to (1.5, 2, 0).
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        float sqr = planeNormal.SqrMagnitude();
        // Dividing by the squared length lets the normal have other lengths than 1: (1, 2, 3) with
        // normal (0, 2, 0) subtracts the normal 4 / 4 times and gives (1, 0, 3).
        return sqr < Mathf::Epsilon ? v : v - planeNormal * (Dot(v, planeNormal) / sqr);
    }
};

inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
std::ostream& operator<<(std::ostream& out, const Vector3& v);

} // namespace pr
