#pragma once

/// Smooth 2D gradient noise (Ken Perlin's improved noise on a fixed permutation), mapped to about
/// 0..1: the same inputs give the same value on every run.
class PerlinNoise final {
public:
    static float Noise(float x, float y);
};
