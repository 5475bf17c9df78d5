/*
 * Turns a value into a clamped fraction of its input range and scales that to the output range: 15
 * in 10..20 becomes 50 in 0..100.
 */
#include "foundation/ui/geometry/MathExtensions.h"

#include "platform/math/Mathf.h"

float MathExtensions::RemapFactor(float value, float inMin, float inMax) {
    return inMin == inMax ? 0.0f : pr::Mathf::Clamp01((value - inMin) / (inMax - inMin));
}

float MathExtensions::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    return outMin + (outMax - outMin) * RemapFactor(value, inMin, inMax);
}
