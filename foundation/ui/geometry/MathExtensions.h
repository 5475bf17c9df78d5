#pragma once

/// Number functions of the utility library.
class MathExtensions final {
public:
    /// Where `value` lies between `inMin` and `inMax`, clamped to 0..1; 0 when they are equal.
    static float RemapFactor(float value, float inMin, float inMax);
    /// outMin + (outMax - outMin) times the remap factor.
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax);
};
