/*
 * Places a child rectangle under a parent in a test engine and checks where its corners and
 * offsets end up. The table of anchor cases drives the parameterised tests: the fixture places
 * both rectangles from one case, and the tests read the results back, some after changing an
 * offset or the parent's size. Two further tests lay out their own rectangles, for hit testing
 * under rotation and scale and for insets from a parent's edges.
 */
#include "platform/ui/RectTransform.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " " << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " " << actual;
}

// The cast is unchecked; it relies on CreateWith<RectTransform> giving the object a RectTransform
// as its transform.
RectTransform& MakeRect(const char* name, Transform* parent = nullptr) {
    return static_cast<RectTransform&>(GameObject::CreateWith<RectTransform>(name, parent).GetTransform());
}

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Measured from the child's own pivot: in the stretched case the size is 200 - 20 by 100 - 10,
    // and a pivot of one half puts the minimum at (-90, -45).
    Rect expectedRect;
    Vector2 worldLowerLeft, worldUpperRight;
    // Distances from the anchor points to the matching corners. In the top-left case the anchor is
    // at (10, 120) and the lower-left corner at (15, 105), which gives (5, -15).
    Vector2 offsetMin, offsetMax;
};

// The parent is 200 x 100 with its lower-left corner at (10, 20).
const AnchorCase kAnchorCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {50, 20},
     {-25, -10, 50, 20},
     {85, 60},
     {135, 80},
     {-25, -10},
     {25, 10}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -10},
     {-90, -45, 180, 90},
     {20, 25},
     {200, 115},
     {10, 5},
     {-10, -5}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {5, -5},
     {30, 10},
     {0, -10, 30, 10},
     {15, 105},
     {45, 115},
     {5, -15},
     {35, -5}},
    {"bottom strip",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 4},
     {0, 12},
     {-100, 0, 200, 12},
     {10, 24},
     {210, 36},
     {0, 4},
     {0, 16}},
    {"off-centre pivot in a stretched column",
     {0.25f, 0},
     {0.75f, 1},
     {1, 0},
     {-10, 0},
     {0, 0},
     {-100, 0, 100, 100},
     {50, 20},
     {150, 120},
     {-10, 0},
     {-10, 0}},
};

class RectTransformAnchors : public test::EngineFixture, public ::testing::WithParamInterface<AnchorCase> {
protected:
    RectTransformAnchors() {
        parent.SetPlacement({0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100});
        child.SetPlacement(GetParam().anchorMin, GetParam().anchorMax, GetParam().pivot,
                           GetParam().anchoredPosition, GetParam().sizeDelta);
    }
    // Must stay above child: members are initialised in declaration order, and child takes the
    // parent's address.
    RectTransform& parent = MakeRect("parent");
    RectTransform& child = MakeRect("child", &parent);
};

TEST_P(RectTransformAnchors, RectCornersAndOffsetsFollowAnchorsPivotAndSize) {
    const AnchorCase& c = GetParam();
    Rect rect = child.GetRect();
    ExpectNear(rect.Min(), c.expectedRect.Min(), "rect min");
    ExpectNear(rect.Size(), c.expectedRect.Size(), "rect size");
    // The corners run clockwise from the lower left, so the two mixed ones take x from one
    // expected corner and y from the other.
    auto corners = child.GetWorldCorners();
    ExpectNear({corners[0].x, corners[0].y}, c.worldLowerLeft, "lower-left");
    ExpectNear({corners[1].x, corners[1].y}, {c.worldLowerLeft.x, c.worldUpperRight.y}, "upper-left");
    ExpectNear({corners[2].x, corners[2].y}, c.worldUpperRight, "upper-right");
    ExpectNear({corners[3].x, corners[3].y}, {c.worldUpperRight.x, c.worldLowerLeft.y}, "lower-right");
    ExpectNear(child.OffsetMin(), c.offsetMin, "offset min");
    ExpectNear(child.OffsetMax(), c.offsetMax, "offset max");
}

TEST_P(RectTransformAnchors, SettingOneOffsetKeepsTheOppositeCorner) {
    auto before = child.GetWorldCorners();
    // In the centred case the offset goes from (-25, -10) to (-32, -7) and the corner from (85,
    // 60) to (78, 63). Nothing is turned or scaled, so offset and world steps are equal.
    child.SetOffsetMin(child.OffsetMin() + Vector2{-7, 3});
    auto afterMin = child.GetWorldCorners();
    ExpectNear({afterMin[2].x, afterMin[2].y}, {before[2].x, before[2].y}, "upper-right kept");
    ExpectNear({afterMin[0].x, afterMin[0].y}, {before[0].x - 7, before[0].y + 3}, "lower-left moved");

    child.SetOffsetMax(child.OffsetMax() + Vector2{4, -2});
    auto afterMax = child.GetWorldCorners();
    // Compared with afterMin, as the first change has already moved this corner; the upper-right
    // one below still stands where it was at the start.
    ExpectNear({afterMax[0].x, afterMax[0].y}, {afterMin[0].x, afterMin[0].y}, "lower-left kept");
    ExpectNear({afterMax[2].x, afterMax[2].y}, {before[2].x + 4, before[2].y - 2}, "upper-right moved");
}

TEST_P(RectTransformAnchors, ChildFollowsWhenTheParentIsResized) {
    Vector2 offsetMin = child.OffsetMin(), offsetMax = child.OffsetMax();
    parent.SetSizeDelta({400, 300});
    // Offsets are relative to the anchors, so they stay; the corners move with the anchors.
    ExpectNear(child.OffsetMin(), offsetMin, "offset min");
    ExpectNear(child.OffsetMax(), offsetMax, "offset max");
    auto corners = child.GetWorldCorners();
    // For the stretched column this is (10 + 400 * 0.25, 20) = (110, 20), and the offset of (-10,
    // 0) puts the corner at (100, 20).
    Vector2 anchorLowerLeft = Vector2{10, 20} + Vector2::Scale({400, 300}, GetParam().anchorMin);
    ExpectNear({corners[0].x, corners[0].y}, anchorLowerLeft + offsetMin, "lower-left from anchors");
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTransformAnchors, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "top-left corner" becomes "top_left_corner". The results
                             // must stay distinct.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

class RectTransformTest : public test::EngineFixture {};

TEST_F(RectTransformTest, HitTestFollowsRotationAndScaleOfTheParents) {
    RectTransform& root = MakeRect("root");
    // With no size of its own, the root puts all anchors of its children on its pivot at (100,
    // 100).
    root.SetPlacement({0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {0, 0});
    root.SetLocalScale({2, 2, 1});
    root.SetLocalEulerAngles({0, 0, 90});
    RectTransform& bar = MakeRect("bar", &root);
    bar.SetPlacement({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 10});
    // Scaled to 80 x 20 and turned a quarter: it covers 20 wide and 80 tall around (100, 100).
    Rect world = bar.WorldRect();
    ExpectNear(world.Size(), {20, 80}, "turned size");
    // The point is 5 across and 35 up from the centre, within the half extents of 10 and 40. The
    // next one swaps the two distances, so ignoring the rotation would reverse both answers.
    EXPECT_TRUE(bar.ContainsWorldPoint({105, 135}));
    EXPECT_FALSE(bar.ContainsWorldPoint({135, 105}));
}

TEST_F(RectTransformTest, InsetFromAnEdgeAnchorsToThatEdge) {
    RectTransform& parent = MakeRect("parent");
    parent.SetPlacement({0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    RectTransform& child = MakeRect("child", &parent);
    // Each call settles one axis and must leave the other alone: the top edge lies at 100 - 10 =
    // 90 with the bottom at 60, then the right edge at 200 - 5 = 195 with the left at 145.
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    child.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 50);
    Rect world = child.WorldRect();
    ExpectNear(world.Min(), {145, 60}, "lower-left");
    ExpectNear(world.Max(), {195, 90}, "upper-right");
}

} // namespace
} // namespace pr
