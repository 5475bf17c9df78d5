#include "gameplay/view/FigureOutlines.h"

#include "platform/math/Mathf.h"
#include "platform/render/Outlines.h"

#include <cmath>

namespace {
// Enough corners for a round look at the sizes the board draws (up to some 60 pixels across).
constexpr int kCircleSegments = 32;
// A square's corners stay inside the circle, so the square reads a little smaller.
constexpr float kSquareShare = 0.86f;
constexpr float kStarInnerShare = 0.48f;
} // namespace

void FigureOutlines::Circle(float radius, std::vector<pr::Vector2>& out) {
    pr::Outlines::Circle({0, 0}, radius, out, kCircleSegments);
}

void FigureOutlines::HalfDisc(float radius, float direction, std::vector<pr::Vector2>& out) {
    out.clear();
    constexpr int kSteps = kCircleSegments / 2;
    for (int i = 0; i <= kSteps; ++i) {
        float a = -pr::Mathf::Pi / 2 + pr::Mathf::Pi * static_cast<float>(i) / kSteps;
        out.push_back({direction * radius * std::cos(a), radius * std::sin(a)});
    }
}

void FigureOutlines::Of(std::string_view figure, float radius, std::vector<pr::Vector2>& out) {
    if (figure == "square")
        pr::Outlines::RegularPolygon({0, 0}, radius * kSquareShare, 4, 45, out);
    else if (figure == "triangle")
        pr::Outlines::RegularPolygon({0, 0}, radius, 3, 90, out);
    else if (figure == "star")
        pr::Outlines::Star({0, 0}, radius, radius * kStarInnerShare, 5, 90, out);
    else
        Circle(radius, out);
}
