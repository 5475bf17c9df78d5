/*
 * Builds small canvases and checks what reaches the draw list, the hit test and the safe area
 * signal. A test sets up rectangles and components, then refreshes, builds or runs frames through
 * the fixture, and compares the result in screen pixels or anchor fractions. The mask and safe
 * area numbers rest on the fixture's 400 x 300 screen.
 */
#include "platform/log/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "tests/support/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pr {
namespace {

struct ScalerCase {
    const char* name;
    Vector2 screen;
    float match;
    float expectedFactor;
};

// The reference resolution is 1080 x 1920.
const ScalerCase kScalerCases[] = {
    {"reference_screen", {1080, 1920}, 0.3f, 1},
    {"half_size", {540, 960}, 0, 0.5f},
    {"wider_matching_width", {2160, 1920}, 0, 2},
    {"wider_matching_height", {2160, 1920}, 1, 1},
    {"wider_matching_halfway", {2160, 1920}, 0.5f, std::sqrt(2.0f)},
};

class CanvasScaling : public test::UIFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScaling, CanvasCoversTheScreenInReferenceUnits) {
    const ScalerCase& c = GetParam();
    Canvas& canvas = MakeCanvas("canvas");
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(c.match);
    // The factor depends on both the scaler's settings and the screen, so the refresh comes after
    // the last of these changes.
    Interface().SetScreenSize(c.screen);
    Interface().Refresh();
    // A 2160 x 1920 screen is 2 times the reference width and 1 times its height. Match 0 takes
    // the width's ratio and match 1 the height's. Match 0.5 blends them as powers, 2^0.5 * 1^0.5 =
    // sqrt(2), and not as the mean 1.5.
    EXPECT_NEAR(canvas.ScaleFactor(), c.expectedFactor, 1e-4f);
    RectTransform& rect = *canvas.GetRectTransform();
    // Size is in canvas units, so at 540 x 960 with factor 0.5 it is still 1080 x 1920.
    EXPECT_NEAR(rect.Size().x * c.expectedFactor, c.screen.x, 1e-2f);
    EXPECT_NEAR(rect.Size().y * c.expectedFactor, c.screen.y, 1e-2f);
    // The world rectangle is already in screen pixels, so the factor no longer enters.
    Rect world = rect.WorldRect();
    EXPECT_NEAR(world.x, 0, 1e-3f);
    EXPECT_NEAR(world.width, c.screen.x, 1e-2f);
    EXPECT_NEAR(world.height, c.screen.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaling, ::testing::ValuesIn(kScalerCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CanvasTest : public test::UIFixture {
protected:
    UIImage& MakeImage(const std::string& name, Transform& parent, const Rect& rect) {
        return MakeRect(name, parent, rect).GetGameObject().AddComponent<UIImage>();
    }
    const UIDrawCommand& CommandOf(const Graphic& graphic) {
        const UIDrawCommand* command = Interface().BuildDrawList().Find(graphic);
        // Throws so that a test which needs the command stops with a reason instead of reading
        // through null.
        if (!command) throw std::runtime_error("graphic not drawn");
        return *command;
    }
    std::vector<const Graphic*> DrawOrder() {
        std::vector<const Graphic*> order;
        for (const UIDrawCommand& command : Interface().BuildDrawList().Commands())
            order.push_back(command.source);
        return order;
    }
    Canvas& canvas = MakeCanvas("canvas");
    // Initialised from canvas, so it must stay declared after it.
    Transform& root = canvas.GetTransform();
};

TEST_F(CanvasTest, DrawingOrderFollowsSortingOrderThenHierarchy) {
    Canvas& overlay = MakeCanvas("overlay", 10);
    UIImage& top = MakeImage("top", overlay.GetTransform(), {0, 0, 10, 10});
    UIImage& first = MakeImage("first", root, {0, 0, 10, 10});
    UIImage& child = MakeImage("child", first.GetTransform(), {0, 0, 5, 5});
    UIImage& second = MakeImage("second", root, {0, 0, 10, 10});
    // A parent comes before its child, and the child before the parent's next sibling. The overlay
    // was filled first but has sorting order 10, so it is drawn last; at -1 it moves to the front
    // of the list.
    EXPECT_THAT(DrawOrder(), ::testing::ElementsAre(&first, &child, &second, &top));
    overlay.SetSortingOrder(-1);
    EXPECT_THAT(DrawOrder(), ::testing::ElementsAre(&top, &first, &child, &second));
}

TEST_F(CanvasTest, MeshesLandAtTheirScreenPlaceAndFillCutsThem) {
    UIImage& image = MakeImage("bar", root, {20, 30, 100, 10});
    image.SetColor({1, 0, 0, 1});
    image.SetType(UIImage::Type::Filled);
    image.SetFillAmount(0.25f);
    const UIDrawList& list = Interface().BuildDrawList();
    const UIDrawCommand& command = CommandOf(image);
    // Six indices are two triangles, so a partly filled bar is still a single quad.
    ASSERT_EQ(command.indexCount, 6u);
    float minX = 1e9f, maxX = -1e9f;
    for (uint32_t i = 0; i < command.indexCount; ++i) {
        // The index buffer holds positions in the list's whole vertex array, so no offset is added
        // for the command.
        const UIDrawVertex& v = list.Vertices()[list.Indices()[command.firstIndex + i]];
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        EXPECT_EQ(v.color, Color(1, 0, 0, 1));
    }
    EXPECT_NEAR(minX, 20, 1e-3f);
    // A quarter of the 100-pixel width is left: 20 + 25 = 45.
    EXPECT_NEAR(maxX, 45, 1e-3f);
    image.SetFillAmount(0);
    EXPECT_EQ(Interface().BuildDrawList().Find(image), nullptr) << "an empty fill draws nothing";
}

TEST_F(CanvasTest, NestedGroupAlphasMultiplyUnlessAGroupIgnoresItsParents) {
    RectTransform& outer = MakeRect("outer", root, {0, 0, 100, 100});
    outer.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& inner = MakeRect("inner", outer, {0, 0, 100, 100});
    CanvasGroup& innerGroup = inner.GetGameObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.4f);
    UIImage& image = MakeImage("image", inner, {0, 0, 10, 10});
    image.SetColor({1, 1, 1, 0.5f});
    auto alphaOf = [&] {
        return Interface().BuildDrawList().Vertices()[CommandOf(image).firstIndex].color.a;
    };
    // Outer group, inner group and the image's own colour multiply to 0.1.
    EXPECT_NEAR(alphaOf(), 0.5f * 0.4f * 0.5f, 2e-3f);
    // Counts the groups alone, 0.5 * 0.4 = 0.2, without the image's colour.
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(image.GetGameObject()), 0.2f, 1e-6f);
    innerGroup.SetIgnoreParentGroups(true);
    // The outer 0.5 drops out and 0.2 is left.
    EXPECT_NEAR(alphaOf(), 0.4f * 0.5f, 2e-3f);
    innerGroup.SetEnabled(false);
    // A disabled group adds neither its alpha nor its ignore flag, so the outer 0.5 counts again
    // and the result is 0.25.
    EXPECT_NEAR(alphaOf(), 0.5f * 0.5f, 2e-3f);
    outer.GetGameObject().GetComponent<CanvasGroup>()->SetAlpha(0);
    // A graphic whose groups bring it to alpha 0 gets no command at all.
    EXPECT_EQ(Interface().BuildDrawList().Find(image), nullptr);
}

TEST_F(CanvasTest, TextsScaleWithTheCanvasAndMasksClipDrawingAndHits) {
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({200, 150});
    RectTransform& view = MakeRect("view", root, {10, 10, 50, 50});
    view.GetGameObject().AddComponent<RectMask>();
    Text& text = MakeRect("label", view, {0, 40, 100, 20}).GetGameObject().AddComponent<Text>();
    text.SetText("Score");
    text.SetFontSize(12);
    const UIDrawCommand& command = CommandOf(text);
    EXPECT_EQ(command.kind, UIDrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(command.text.fontSize, 24) << "the 400 x 300 screen is twice the reference";
    // View and label offsets add up before scaling: (10 + 0) * 2 = 20, and the width is 100 * 2 =
    // 200.
    EXPECT_NEAR(command.text.box.x, 20, 1e-3f);
    EXPECT_NEAR(command.text.box.width, 200, 1e-3f);
    ASSERT_TRUE(command.clip.has_value());
    EXPECT_NEAR(command.clip->x, 20, 1e-3f);
    EXPECT_NEAR(command.clip->width, 100, 1e-3f) << "the mask's width";
    // Vertically the mask spans 20 to 120 and the label 100 to 140, so 20 pixels overlap.
    EXPECT_NEAR(command.clip->height, 20, 1e-3f) << "the text's own height, as it truncates below";
    EXPECT_EQ(Interface().Raycast({100, 110}), &text.GetGameObject());
    // The point lies within the label, which reaches x = 220, but beyond the mask's edge at 120,
    // so it is the mask that rejects the hit.
    EXPECT_EQ(Interface().Raycast({150, 110}), nullptr) << "outside the mask nothing is hit";
}

class SafeAreaTest : public test::UIFixture {
protected:
    // The body runs after the members below are built, so the listener can write to applied.
    // Stretching the rectangle makes it follow the anchors that SafeArea sets.
    SafeAreaTest() {
        area.Stretch();
        safeArea.OnSafeAreaApplied().Connect([this](Vector2 min, Vector2 max) {
            applied.push_back({min, max});
        });
    }
    struct Applied {
        Vector2 min, max;
    };
    Canvas& canvas = MakeCanvas("canvas");
    // Each of these members is built from the one before it, so canvas, area and safeArea must
    // keep this order.
    RectTransform& area = MakeRect("safe", canvas.GetTransform(), {0, 0, 0, 0});
    SafeArea& safeArea = area.GetGameObject().AddComponent<SafeArea>();
    std::vector<Applied> applied;
};

TEST_F(SafeAreaTest, AnchorsFollowTheInsetsAndEachChangeIsReportedOnce) {
    Interface().SetSafeAreaInsets({0, 0, 30, 15});
    RunFrames(2);
    // Two frames ran with the same insets, yet the listener was called once.
    ASSERT_EQ(applied.size(), 1u);
    // Of the 300-pixel height, 15 come off the bottom and 30 off the top. The anchors become
    // 15/300 and 270/300, which leaves 255 pixels.
    EXPECT_NEAR(applied[0].min.y, 15.0f / 300, 1e-6f);
    EXPECT_NEAR(applied[0].max.y, 270.0f / 300, 1e-6f);
    Rect world = area.WorldRect();
    EXPECT_NEAR(world.y, 15, 1e-3f);
    EXPECT_NEAR(world.height, 255, 1e-3f);

    Interface().SetSafeAreaInsets({20, 20, 0, 0});
    RunFrames(1);
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_NEAR(applied[1].min.x, 20.0f / 400, 1e-6f);
    EXPECT_NEAR(applied[1].max.x, 380.0f / 400, 1e-6f);
    // New insets replace the old ones: the bottom 15 is gone.
    EXPECT_NEAR(applied[1].min.y, 0, 1e-6f);

    Interface().SetSafeAreaInsets({-5, 500, 0, 0});
    EXPECT_NEAR(Interface().SafeArea().x, 0, 1e-6f) << "negative insets count as none";
    // The 500 exceeds the screen's 400-pixel width, so the width is held at one pixel or more
    // instead of going negative.
    EXPECT_GE(Interface().SafeArea().width, 1) << "insets never leave less than a pixel";
}

TEST_F(SafeAreaTest, ReEnablingReportsTheAreaAgain) {
    RunFrames(1);
    size_t before = applied.size();
    area.GetGameObject().SetActive(false);
    area.GetGameObject().SetActive(true);
    // The insets have not changed and no frame runs in between, so the extra report comes from the
    // switch off and on itself.
    EXPECT_EQ(applied.size(), before + 1);
}

} // namespace
} // namespace pr
