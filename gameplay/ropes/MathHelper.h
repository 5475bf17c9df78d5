#pragma once

/// Small number functions of the board.
class MathHelper {
public:
    /// `value` moved from the range a..b to the range c..d, without clamping.
    static float Remap(float value, float a, float b, float c, float d) {
        return (value - a) / (b - a) * (d - c) + c;
    }
};
