/*
 * Exercises helpers that resize, place and compare rectangles, using free rectangles whose numbers
 * can be checked by hand. The fixture creates each rectangle with a given pivot, size and
 * position, and the tables then vary the pivot, because nearly all expected values depend on it.
 * Resizing must keep the pivot's point fixed, while placing by a corner must move the pivot by the
 * right share of the size. Overlap and world rectangle tests start from the lower-left corner
 * instead.
 */
#include "foundation/utilities/layout/RectTransformExtensions.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class RectTransformExtensionsTest : public pr::test::EngineFixture {
protected:
    // A free rectangle (no parent rectangle): its size is its size delta.
    pr::RectTransform& Rectangle(pr::Vector2 size, pr::Vector2 pivot, pr::Vector3 position = {}) {
        // The local position is set last, so the rectangle ends at the requested place whatever
        // the pivot and size were before.
        auto& object = pr::GameObject::CreateWith<pr::RectTransform>("Rect");
        auto& rect = static_cast<pr::RectTransform&>(object.GetTransform());
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetLocalPosition(position);
        return rect;
    }
};

// The rectangle starts at 100 x 50, so the table covers a change of width alone, growth,
// shrinking, and growth on one axis with shrinking on the other.
struct SizeCase {
    pr::Vector2 pivot;
    pr::Vector2 newSize;
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class RectSetSize : public RectTransformExtensionsTest, public testing::WithParamInterface<SizeCase> {};

// The edges move around the pivot: the pivot's own point does not move.
TEST_P(RectSetSize, KeepsThePivotPointInPlace) {
    const SizeCase& c = GetParam();
    pr::RectTransform& rect = Rectangle({100, 50}, c.pivot);
    const pr::Vector2 min = rect.OffsetMin(), max = rect.OffsetMax();
    // The pivot is a fraction of the size measured from the lower corner. For pivot (0.25, 0.75)
    // and 100 x 50 the point lies (25, 37.5) from it; at 140 x 10 that becomes (35, 7.5), so the
    // lower corner must move by (-10, +30) to hold the point still.
    const pr::Vector2 pivotPoint = min + pr::Vector2::Scale(max - min, c.pivot);
    RectTransformExtensions::SetSize(rect, c.newSize);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(rect), c.newSize.x);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(rect), c.newSize.y);
    const pr::Vector2 newMin = rect.OffsetMin(), newMax = rect.OffsetMax();
    const pr::Vector2 newPivotPoint = newMin + pr::Vector2::Scale(newMax - newMin, c.pivot);
    EXPECT_FLOAT_EQ(newPivotPoint.x, pivotPoint.x);
    EXPECT_FLOAT_EQ(newPivotPoint.y, pivotPoint.y);
}

INSTANTIATE_TEST_SUITE_P(Table, RectSetSize,
                         testing::Values(SizeCase{{0.5f, 0.5f}, {120, 50}}, SizeCase{{0, 0}, {120, 80}},
                                         SizeCase{{1, 1}, {60, 20}}, SizeCase{{0.25f, 0.75f}, {140, 10}}));

TEST_F(RectTransformExtensionsTest, SetSizeMovesBothEdgesByHalfAroundACentredPivot) {
    pr::RectTransform& rect = Rectangle({100, 50}, {0.5f, 0.5f});
    const pr::Vector2 min = rect.OffsetMin(), max = rect.OffsetMax();
    // The 20 extra units split evenly because the pivot is centred: 10 to the left and 10 to the
    // right. The vertical edges must stay as they were.
    RectTransformExtensions::SetWidth(rect, 120);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, min.x - 10);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, max.x + 10);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, min.y);
    RectTransformExtensions::SetHeight(rect, 70);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetSize(rect).x, 120);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetSize(rect).y, 70);
}

struct CornerCase {
    const char* name;
    // Holding the setter as a function pointer lets one test body check all the corner setters,
    // which share this signature.
    void (*set)(pr::RectTransform&, pr::Vector2);
    pr::Vector2 pivot;
    pr::Vector2 expected; // local position for newPos (10, 20) and size 100 x 50
};

class RectCorners : public RectTransformExtensionsTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(RectCorners, PlaceThePivotSoTheCornerLandsOnTheGivenPoint) {
    const CornerCase& c = GetParam();
    // The non-zero z shows whether a setter overwrites the depth while it changes x and y.
    pr::RectTransform& rect = Rectangle({100, 50}, c.pivot, {0, 0, 7});
    c.set(rect, {10, 20});
    EXPECT_FLOAT_EQ(rect.LocalPosition().x, c.expected.x);
    EXPECT_FLOAT_EQ(rect.LocalPosition().y, c.expected.y);
    EXPECT_FLOAT_EQ(rect.LocalPosition().z, 7) << "z is kept";
}

// The expected position is the given point plus the distance from that corner to the pivot.
// Left-bottom with pivot (1, 1) gives 10 + 100 and 20 + 50; left-top with a centred pivot gives 10
// + 50 and 20 - 25; right-bottom gives 10 - 50 and 20 + 25. Placing the pivot itself ignores the
// size.
INSTANTIATE_TEST_SUITE_P(
    Table, RectCorners,
    testing::Values(
        CornerCase{"PivotItself", RectTransformExtensions::SetPositionOfPivot, {0.3f, 0.6f}, {10, 20}},
        CornerCase{"LeftBottomPivotAtIt", RectTransformExtensions::SetLeftBottomPosition, {0, 0}, {10, 20}},
        CornerCase{
            "LeftBottomPivotOpposite", RectTransformExtensions::SetLeftBottomPosition, {1, 1}, {110, 70}},
        CornerCase{"LeftTopCentred", RectTransformExtensions::SetLeftTopPosition, {0.5f, 0.5f}, {60, -5}},
        CornerCase{
            "RightBottomCentred", RectTransformExtensions::SetRightBottomPosition, {0.5f, 0.5f}, {-40, 45}},
        CornerCase{"RightTopPivotAtIt", RectTransformExtensions::SetRightTopPosition, {1, 1}, {10, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
    const char* name;
    pr::Vector3 targetPosition;
    bool overlap;
    bool centreOverlap;
};

class RectOverlap : public RectTransformExtensionsTest, public testing::WithParamInterface<OverlapCase> {};

// t: 100 x 50 from (0, 0); target: 20 x 20 with its pivot at its lower-left corner.
TEST_P(RectOverlap, ComparesTheBoxesAtTheLowerLeftCorners) {
    pr::RectTransform& t = Rectangle({100, 50}, {0, 0});
    pr::RectTransform& target = Rectangle({20, 20}, {0, 0}, GetParam().targetPosition);
    EXPECT_EQ(RectTransformExtensions::CheckOverlap(t, target), GetParam().overlap);
    // The centre check follows t's position, here its lower-left corner (0, 0), and not its
    // middle. In the Inside case the target spans 40 to 60 by 10 to 30 and so covers t's middle
    // (50, 25), yet the result is false; a target spanning -10 to 10 covers (0, 0) and gives true.
    EXPECT_EQ(RectTransformExtensions::CheckCenterOverlap(t, target), GetParam().centreOverlap);
}

// Boxes that merely share an edge do not overlap: a target starting at x = 100 meets t's right
// edge, and one at y = 50 its top.
INSTANTIATE_TEST_SUITE_P(Table, RectOverlap,
                         testing::Values(OverlapCase{"Inside", {40, 10, 0}, true, false},
                                         OverlapCase{"OverThePosition", {-10, -10, 0}, true, true},
                                         OverlapCase{"TouchingRightEdge", {100, 10, 0}, false, false},
                                         OverlapCase{"TouchingTop", {40, 50, 0}, false, false},
                                         OverlapCase{"Apart", {300, 300, 0}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformExtensionsTest, WorldRectScalesTheExtentFromTheLowerLeftCorner) {
    pr::RectTransform& rect = Rectangle({100, 50}, {0.5f, 0.5f}, {200, 100, 0});
    rect.SetLocalScale({2, 2, 1});
    // The corner uses the object's own scale: 200 - 50 * 2 = 100 and 100 - 25 * 2 = 50. The second
    // argument then scales the extent alone: 100 * 2 * 0.5 = 100 wide and 50 * 2 * 1 = 100 high.
    const pr::Rect world = RectTransformExtensions::GetWorldRect(rect, {0.5f, 1});
    EXPECT_FLOAT_EQ(world.x, 100);
    EXPECT_FLOAT_EQ(world.y, 50);
    EXPECT_FLOAT_EQ(world.width, 100);
    EXPECT_FLOAT_EQ(world.height, 100);
}

TEST_F(RectTransformExtensionsTest, PivotAnchorsAndAnchoredComponents) {
    pr::RectTransform& rect = Rectangle({10, 10}, {0, 0});
    RectTransformExtensions::SetPivotAndAnchors(rect, {0.2f, 0.8f});
    EXPECT_EQ(rect.Pivot(), pr::Vector2(0.2f, 0.8f));
    EXPECT_EQ(rect.AnchorMin(), pr::Vector2(0.2f, 0.8f));
    EXPECT_EQ(rect.AnchorMax(), pr::Vector2(0.2f, 0.8f));
    rect.SetAnchoredPosition({1, 2});
    // Each setter must keep the other component: the position goes from (1, 2) to (5, 2) and then
    // to (5, 6).
    RectTransformExtensions::SetAnchoredPositionX(rect, 5);
    RectTransformExtensions::SetAnchoredPositionY(rect, 6);
    EXPECT_EQ(rect.AnchoredPosition(), pr::Vector2(5, 6));
}

} // namespace
