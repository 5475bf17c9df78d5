/*
 * Checks where vertical and horizontal layout groups put their children, and what size a group
 * asks for itself. The table cases describe a group's switches and children; one parameterised
 * test builds that group, refreshes the interface and compares the resulting world rectangles with
 * hand-calculated ones. A separate test nests a row and a text in a column, to show that preferred
 * sizes travel up from the children before the refresh hands out positions from the top down.
 */
#include "platform/ui/LayoutGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pr {
namespace {

// Compares with a tolerance because some expected values are thirds rounded to three decimals,
// such as 206.667. The text in what is printed with a failure.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// preferred and flexible are set for the group's main axis alone. ownSize is the size the child is
// created with, which counts on an axis the group does not control.
struct ChildSpec {
    Vector2 ownSize;
    float preferred;
    float flexible;
};

// Main is the axis the children are lined up on: y for a column, x for a row. expected is read by
// child index and needs an entry for each child. In the first case the inner top is 300 - 20 =
// 280, so the children start at 280 - 40 = 240, 240 - 5 - 60 = 175 and 175 - 5 - 50 = 120. In the
// last, 30 + 5 + 40 = 75 is centred in 180: 10 + 105 / 2 = 62.5.
struct LayoutCase {
    const char* name;
    bool vertical;
    bool controlMain, controlCross, expandMain, expandCross;
    TextAnchor alignment;
    std::vector<ChildSpec> children;
    /// Expected child rectangles relative to the group's lower-left corner.
    std::vector<Rect> expected;
};

// The group is 200 x 300 with padding left 10, right 10, top 20, bottom 20 and spacing 5.
const LayoutCase kLayoutCases[] = {
    {"column_of_preferred_heights",
     true,
     true,
     true,
     false,
     true,
     TextAnchor::UpperLeft,
     {{{0, 0}, 40, -1}, {{0, 0}, 60, -1}, {{0, 0}, 50, -1}},
     {{10, 240, 180, 40}, {10, 175, 180, 60}, {10, 120, 180, 50}}},
    {"column_expanded_shares_the_surplus",
     true,
     true,
     true,
     true,
     true,
     TextAnchor::UpperLeft,
     {{{0, 0}, 40, -1}, {{0, 0}, 60, -1}, {{0, 0}, 50, -1}},
     // 260 inner minus 150 preferred minus 10 spacing leaves 100: each gets a third.
     {{10, 206.667f, 180, 73.333f}, {10, 108.333f, 180, 93.333f}, {10, 20, 180, 83.333f}}},
    {"column_of_own_sizes_centred_at_the_bottom",
     true,
     false,
     false,
     false,
     false,
     TextAnchor::LowerCenter,
     {{{50, 40}, -1, -1}, {{80, 30}, -1, -1}},
     {{75, 55, 50, 40}, {60, 20, 80, 30}}},
    {"row_with_flexible_widths",
     false,
     true,
     true,
     false,
     true,
     TextAnchor::MiddleLeft,
     {{{0, 0}, 30, 1}, {{0, 0}, 40, 3}},
     // 180 inner minus 70 preferred minus 5 spacing leaves 105, shared 1 : 3.
     {{10, 20, 56.25f, 260}, {71.25f, 20, 118.75f, 260}}},
    {"row_centred_without_flexible_room",
     false,
     true,
     false,
     false,
     false,
     TextAnchor::MiddleCenter,
     {{{10, 100}, 30, -1}, {{10, 60}, 40, -1}},
     {{62.5f, 100, 30, 100}, {97.5f, 120, 40, 60}}},
};

class LayoutGroupCases : public test::UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutGroupCases, ChildrenArePlacedByPaddingSpacingSizesAndAlignment) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = MakeCanvas("canvas");
    RectTransform& groupRect = MakeRect("group", canvas.GetTransform(), {50, 0, 200, 300});
    // The two arms have unrelated pointer types, so one is cast to the base class; the other then
    // converts by itself.
    LayoutGroup* group =
        c.vertical ? static_cast<LayoutGroup*>(&groupRect.GetGameObject().AddComponent<VerticalLayoutGroup>())
                   : &groupRect.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(5);
    group->SetChildAlignment(c.alignment);
    // The layout calls take an axis index, 0 for x and 1 for y.
    int main = c.vertical ? 1 : 0, cross = 1 - main;
    group->SetChildControlSize(main, c.controlMain);
    group->SetChildControlSize(cross, c.controlCross);
    group->SetChildForceExpand(main, c.expandMain);
    group->SetChildForceExpand(cross, c.expandCross);
    std::vector<RectTransform*> children;
    for (const ChildSpec& spec : c.children) {
        RectTransform& child = MakeRect("child", groupRect, {0, 0, spec.ownSize.x, spec.ownSize.y});
        auto& element = child.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredSize(main, spec.preferred);
        element.SetFlexibleSize(main, spec.flexible);
        children.push_back(&child);
    }
    // The expected rectangles leave no room for this child. If the group counted it, its size or
    // an extra spacing of 5 would shift the others.
    RectTransform& ignored = MakeRect("ignored", groupRect, {1, 2, 3, 4});
    ignored.GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);

    // The layout is applied here; the rectangles have to be read after it.
    Interface().Refresh();
    for (size_t i = 0; i < children.size(); ++i) {
        Rect world = children[i]->WorldRect();
        // The group stands at x = 50, y = 0, so only x has to be shifted to get positions relative
        // to it.
        ExpectRect({world.x - 50, world.y, world.width, world.height}, c.expected[i], "child");
    }
    ExpectRect(ignored.WorldRect(), {51, 2, 3, 4}, "a child that ignores layout stays where it was");
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutGroupCases, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutGroupTest : public test::UIFixture {};

TEST_F(LayoutGroupTest, NestedGroupsReportTheSizeTheirChildrenNeed) {
    Canvas& canvas = MakeCanvas("canvas");
    RectTransform& outerRect = MakeRect("outer", canvas.GetTransform(), {0, 0, 300, 300});
    auto& outer = outerRect.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Keeps the column from stretching its children to fill the 300, so the heights below are the
    // preferred ones.
    outer.SetChildForceExpand(1, false);
    RectTransform& rowRect = MakeRect("row", outerRect, {0, 0, 0, 0});
    auto& row = rowRect.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetPadding({5, 5, 4, 4});
    // Force-expanding children would make the row itself flexible in height.
    row.SetChildForceExpand(1, false);
    for (float height : {20.0f, 35.0f}) {
        RectTransform& cell = MakeRect("cell", rowRect, {0, 0, 0, 0});
        auto& element = cell.GetGameObject().AddComponent<LayoutElement>();
        element.SetPreferredSize(0, 40);
        element.SetPreferredSize(1, height);
    }
    // Has no LayoutElement: its height has to come from the Text component itself.
    RectTransform& label = MakeRect("label", outerRect, {0, 0, 0, 0});
    Text& text = label.GetGameObject().AddComponent<Text>();
    text.SetText("Hello");
    text.SetFontSize(20);

    // Asked before any refresh. Along the row widths add up: two cells of 40, one spacing of 10,
    // and padding of 5 + 5.
    EXPECT_FLOAT_EQ(row.PreferredSize(0), 40 + 10 + 40 + 10);
    // Across the row the tallest cell decides, 35 and not 20 + 35, plus padding of 4 + 4.
    EXPECT_FLOAT_EQ(row.PreferredSize(1), 35 + 8);
    Interface().Refresh();
    EXPECT_NEAR(rowRect.WorldRect().height, 43, 1e-3f);
    EXPECT_NEAR(rowRect.WorldRect().y, 300 - 43, 1e-3f);
    // Measured with the same font and size instead of a fixed number, so the test does not depend
    // on the font's metrics.
    Vector2 measured = Interface().TextMeasurer().Measure("Hello", text.Font(), 20, 0);
    EXPECT_NEAR(label.WorldRect().height, measured.y, 1e-3f) << "a text asks for the height of its lines";
    // The column has no spacing set, so the label starts right below the row.
    EXPECT_NEAR(label.WorldRect().y, 300 - 43 - measured.y, 1e-3f);
}

} // namespace
} // namespace pr
