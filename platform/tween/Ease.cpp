/*
 * Maps linear progress to eased progress with one formula per curve. Most in-out shapes are built
 * by InOut from an ease-in, and several ease-outs are the ease-in turned around, as 1 - in(1 - t).
 * Nothing clamps t, so callers keep it in [0, 1].
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace pr {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// Larger than kBack because InOut halves its input curve: the dip of about 0.2 becomes about 0.1,
// the same depth as InBack.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by 10 * t in the sine, this gives one swing per 0.3 of progress.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four arcs of one parabola that meet at 1. The second spans 1/d to 2/d around 1.5/d: at its edges
// n * (0.5/d)^2 is 0.25, which with 0.75 makes 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// In-out from an in-ease: the first half eases in, the second half mirrors it.
template <class In> float InOut(float t, In in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Power(float t, int power) { return std::pow(t, static_cast<float>(power)); }
// The power alone would start at 2^-10, about 0.001, instead of 0.
float InExpo(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float InElastic(float t) {
    if (t == 0 || t == 1) return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
}
} // namespace

float EaseValue(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
        return Power(t, 2);
    case Ease::OutQuad:
        return 1 - Power(1 - t, 2);
    case Ease::InOutQuad:
        return InOut(t, [](float x) { return Power(x, 2); });
    case Ease::InCubic:
        return Power(t, 3);
    case Ease::OutCubic:
        return 1 - Power(1 - t, 3);
    case Ease::InOutCubic:
        return InOut(t, [](float x) { return Power(x, 3); });
    case Ease::InQuart:
        return Power(t, 4);
    case Ease::OutQuart:
        return 1 - Power(1 - t, 4);
    case Ease::InOutQuart:
        return InOut(t, [](float x) { return Power(x, 4); });
    case Ease::InQuint:
        return Power(t, 5);
    case Ease::OutQuint:
        return 1 - Power(1 - t, 5);
    case Ease::InOutQuint:
        return InOut(t, [](float x) { return Power(x, 5); });
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t == 0 || t == 1 ? t : InOut(t, InExpo);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return std::sqrt(1 - Power(t - 1, 2));
    case Ease::InOutCirc:
        return InOut(t, InCirc);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
    case Ease::InOutBack:
        return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        // Without this the end would miss 1 by about 0.0005, as the decaying sine is not zero
        // there.
        if (t == 0 || t == 1) return t;
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
        // The two halves below meet at t = 0.5, where the sine is -1 and both give 0.5.
        if (t == 0 || t == 1) return t;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                   : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
    }
    // Reached only by a value outside the enum, which then acts as Linear.
    return t;
}

} // namespace pr
