/*
 * Draws ribbons on an offscreen surface and judges them by their pixels. The shape suite works out
 * where each ribbon should lie from plain point-to-segment distances, independent of the mesh
 * under test, and scans the whole picture for pixels on the wrong side. The other tests sample a
 * few points of a horizontal ribbon for shading, outline and tint.
 */
#include "platform/render/MeshBuilder.h"
#include "tests/platform/render/OffscreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace pr::test {
namespace {

const Color kRope = Color::FromBytes(60, 170, 240);
// Where a tight bend folds a ribbon over itself, soft edges blend over its body and shift the
// colour by a few steps; a hole would be off by far more.
constexpr int kFoldTolerance = 12;

// Projects p onto the line through a and b and clamps to the segment, so a point past an end is
// measured to that end, which gives the reference shape its round caps. When a equals b the
// division is skipped and the distance to a is returned.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = ab.SqrMagnitude() > 0 ? Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.SqrMagnitude()) : 0;
    return Vector2::Distance(p, a + ab * t);
}

// Needs at least one point. Starting from the first point's distance covers a single open point,
// which has no segments; a closed list gains the segment from the last point back to the first.
float DistanceToPolyline(Vector2 p, const std::vector<Vector2>& points, bool closed) {
    float best = Vector2::Distance(p, points[0]);
    size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i)
        best = std::min(best, DistanceToSegment(p, points[i], points[(i + 1) % points.size()]));
    return best;
}

std::vector<Vector2> Wave() {
    std::vector<Vector2> points;
    for (int i = 0; i <= 40; ++i) {
        float t = static_cast<float>(i) / 40.0f;
        points.push_back({25 + t * 150, 150 + std::sin(t * 9) * 60});
    }
    return points;
}

struct RibbonCase {
    std::string name;
    std::vector<Vector2> points;
    float width;
    bool closed;
};

void PrintTo(const RibbonCase& c, std::ostream* out) { *out << c.name; }

class RibbonShape : public OffscreenTest, public ::testing::WithParamInterface<RibbonCase> {};

// Round joins and caps make a ribbon exactly the points within half its width of the polyline:
// a mitred or bevelled corner, a flat cap or a gap in a fan would show up against that.
TEST_P(RibbonShape, CoversExactlyThePointsWithinHalfItsWidth) {
    const RibbonCase& c = GetParam();
    MeshBuilder mesh;
    mesh.AddRibbon(c.points, c.width, ShadeStyle::Flat(kRope), c.closed);
    painter->Mesh(mesh);
    Image image = renderer->Capture();
    SaveArtifact("ribbon-" + c.name);
    float half = c.width * 0.5f;
    int wrongInside = 0, wrongOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            float d = DistanceToPolyline({x + 0.5f, y + 0.5f}, c.points, c.closed);
            Color pixel = image.GetPixelFromBottom(x, y);
            // A band of 1.5 pixels on either side of the edge is left out because pixels there may
            // be blends. For width 20, half is 10: pixels nearer than 8.5 must match the rope and
            // those beyond 11.5 the background.
            if (d < half - 1.5f && !ColorNear(pixel, kRope, kFoldTolerance)) ++wrongInside;
            if (d > half + 1.5f && !ColorNear(pixel, kBackground)) ++wrongOutside;
        }
    }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(wrongOutside, 0);
}

// In short_sharp_turn the middle segment is about 14.4 long, less than the width of 24, so the
// round joins at its two ends overlap.
INSTANTIATE_TEST_SUITE_P(
    Polylines, RibbonShape,
    ::testing::Values(RibbonCase{"straight", {{30, 150}, {170, 150}}, 20, false},
                      RibbonCase{"diagonal", {{30, 40}, {170, 260}}, 16, false},
                      RibbonCase{"wave", Wave(), 18, false},
                      RibbonCase{"right_angle", {{40, 60}, {150, 60}, {150, 250}}, 24, false},
                      RibbonCase{"zigzag", {{30, 60}, {80, 240}, {120, 60}, {170, 240}}, 14, false},
                      RibbonCase{"hairpin", {{30, 120}, {170, 130}, {30, 160}}, 16, false},
                      RibbonCase{
                          "short_sharp_turn", {{40, 150}, {140, 150}, {128, 158}, {60, 200}}, 24, false},
                      RibbonCase{"dot", {{100, 150}}, 30, false},
                      RibbonCase{"closed_triangle", {{40, 60}, {160, 60}, {100, 240}}, 12, true}),
    [](const auto& info) { return info.param.name; });

using Ribbon = OffscreenTest;

// The ribbon reaches 15 to each side of y = 150 and the outline takes the outer 3. Samples 8.5 and
// 11.5 from the middle are therefore still body, and 13.5 is the centre of the outline.
TEST_F(Ribbon, IsLightInTheMiddleDarkerTowardsItsEdgesAndOutlined) {
    const Color outline = Color::FromBytes(10, 30, 60);
    ShadeStyle style = ShadeStyle::Shaded(kRope, 0.5f, 0.5f).WithOutline(outline, 3);
    painter->Polyline(std::vector<Vector2>{{20, 150}, {180, 150}}, 30, style);
    auto brightness = [this](float y) {
        Color c = At({100, y});
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(150.5f), brightness(158.5f) + 0.2f);
    EXPECT_GT(brightness(158.5f), brightness(161.5f));
    EXPECT_TRUE(ColorNear(At({100, 150 + 13.5f}), outline, 8));
    EXPECT_TRUE(ColorNear(At({100, 150 - 13.5f}), outline, 8));
}

struct TintCase {
    float amount;
    Color expected;
};

class RibbonTint : public OffscreenTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(RibbonTint, MixesTheTintIntoTheBody) {
    const Color tint = Color::FromBytes(240, 40, 30);
    painter->Polyline(std::vector<Vector2>{{20, 150}, {180, 150}}, 20,
                      ShadeStyle::Flat(kRope).WithTint(tint, GetParam().amount));
    EXPECT_TRUE(ColorNear(At({100, 150}), GetParam().expected, 4));
}

// The mix is linear: at 0.5 red is 60 + 0.5 * (240 - 60) = 150, and green and blue come to 105 and
// 135.
INSTANTIATE_TEST_SUITE_P(Amounts, RibbonTint,
                         ::testing::Values(TintCase{0, Color::FromBytes(60, 170, 240)},
                                           TintCase{0.5f, Color::FromBytes(150, 105, 135)},
                                           TintCase{1, Color::FromBytes(240, 40, 30)}));

} // namespace
} // namespace pr::test
