#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cmath>
#include <cstdint>

namespace pr {

/// How each tweenable type moves between two values. `t` may leave [0, 1] for overshooting
/// eases; `Offset` is the change of `loops` whole incremental loops.
template <class T> struct TweenMath {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Offset(const T& a, const T& b, int64_t loops) { return (b - a) * static_cast<float>(loops); }
    static T Add(const T& a, const T& offset) { return a + offset; }
};

template <> struct TweenMath<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Offset(const Color& a, const Color& b, int64_t loops) {
        float n = static_cast<float>(loops);
        return {(b.r - a.r) * n, (b.g - a.g) * n, (b.b - a.b) * n, (b.a - a.a) * n};
    }
    static Color Add(const Color& a, const Color& offset) { return a + offset; }
};

/// Integers move through the real line and round to the nearest, ties to even.
template <> struct TweenMath<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * t));
    }
    static int Offset(int a, int b, int64_t loops) { return static_cast<int>((b - a) * loops); }
    static int Add(int a, int offset) { return a + offset; }
};

/// Rotations take the shorter way and may overshoot with the eases that do; incremental loops
/// of rotations run as restarts.
template <> struct TweenMath<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Offset(const Quaternion&, const Quaternion&, int64_t) { return Quaternion::Identity(); }
    static Quaternion Add(const Quaternion& a, const Quaternion&) { return a; }
};

} // namespace pr
