#pragma once

#include "platform/math/Vector2.h"

#include <string_view>
#include <vector>

/// The outlines of the figures that match pins to slots, in the board's plane (x, z), centred on
/// the origin and fitting a circle of `radius`: "circle", "square", "triangle", "star". A figure
/// name without a shape of its own is a circle, so a new figure shows until it gets one.
class FigureOutlines {
public:
    static void Of(std::string_view figure, float radius, std::vector<pr::Vector2>& out);
    static void Circle(float radius, std::vector<pr::Vector2>& out);
    /// A half disc on the side of `direction` (+1: +x, -1: -x).
    static void HalfDisc(float radius, float direction, std::vector<pr::Vector2>& out);
};
