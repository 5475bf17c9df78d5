/*
 * Draws onto an offscreen surface and reads pixels back to check how a draw list orders and
 * filters its items. Items are recorded with a depth and a layer, and nothing reaches the renderer
 * until Draw, which paints far items before near ones. The first tests record flat discs directly;
 * the BoardView tests go through a WorldPainter, which projects world shapes with the camera and
 * adds them to the same list.
 */
#include "platform/render/DrawList.h"
#include "platform/render/Outlines.h"
#include "platform/render/WorldPainter.h"
#include "tests/platform/render/OffscreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pr::test {
namespace {

const Color kNear = Color::FromBytes(230, 60, 40);
const Color kFar = Color::FromBytes(40, 110, 230);
constexpr int kPinsLayer = 8;
constexpr int kRopesLayer = 9;

class DrawListTest : public OffscreenTest {
protected:
    void Disc(float depth, const Color& color, Vector2 center = {100, 150}, int layer = 0) {
        std::vector<Vector2> outline;
        Outlines::Circle(center, 40, outline);
        // Begin opens an item and End closes it; the shapes added in between share its depth and
        // layer.
        list.Begin(depth, layer).AddShape(outline, ShadeStyle::Flat(color));
        list.End();
    }

    DrawList list;
};

class DrawOrder : public DrawListTest, public ::testing::WithParamInterface<bool> {};

// Depth 5 must win over depth 9 in both orders, so the result can't come from the order of
// submission.
TEST_P(DrawOrder, NearerItemCoversTheFartherWhicheverCameFirst) {
    bool nearFirst = GetParam();
    if (nearFirst) Disc(5, kNear);
    Disc(9, kFar);
    if (!nearFirst) Disc(5, kNear);
    list.Draw(*renderer);
    EXPECT_TRUE(ColorNear(At({100, 150}), kNear));
}

INSTANTIATE_TEST_SUITE_P(SubmissionOrders, DrawOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NearFirst" : "FarFirst"; });

// With equal depths the later item ends up on top, which calls for a sort that keeps ties in
// order.
TEST_F(DrawListTest, EqualDepthsKeepTheOrderTheyCameIn) {
    Disc(5, kFar);
    Disc(5, kNear);
    list.Draw(*renderer);
    EXPECT_TRUE(ColorNear(At({100, 150}), kNear));
}

TEST_F(DrawListTest, CullingMaskLeavesHiddenLayersOut) {
    Disc(5, kNear, {100, 150}, kRopesLayer);
    // Lies behind the hidden disc at the same place, so its colour shows only if the nearer one
    // was left out.
    Disc(9, kFar, {100, 150}, 0);
    list.Draw(*renderer, LayerMask::kEverything & ~LayerMask::Of(kRopesLayer));
    EXPECT_TRUE(ColorNear(At({100, 150}), kFar));
}

TEST_F(DrawListTest, ClearedListStartsEmptyAndDrawsAgain) {
    Disc(5, kNear);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    // Placed with its radius of 40 well clear of (100, 150), so anything left over from before
    // Clear would show there.
    Disc(5, kFar, {50, 50});
    list.Draw(*renderer);
    EXPECT_TRUE(ColorNear(At({100, 150}), kBackground));
    EXPECT_TRUE(ColorNear(At({50, 50}), kFar));
}

/// The level camera over a 4 x 6 board centred on the origin, framing it on the 200 x 300 surface.
class BoardView : public DrawListTest {
protected:
    void SetUp() override {
        DrawListTest::SetUp();
        camera.SetPosition({0, 8, 0});
        camera.SetRotation(Quaternion::Euler(90, 0, 0));
        // From a height of 8 the view reaches 8 * tan(30), about 4.6 units up and 3.1 to the side,
        // so the 4 x 6 board fits. A unit at y = 0 is about 32.5 pixels.
        camera.SetFieldOfView(60);
        camera.SetScreenSize(kWidth, kHeight);
    }
    Vector2 OnScreen(const Vector3& world) const {
        Vector3 s = camera.WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Walks right from the centre in half-pixel steps until the colour changes. The result is 0
    // when the centre itself has another colour, and the width of the surface bounds the walk.
    float RadiusOnScreen(const Vector3& center, const Color& color) {
        Vector2 c = OnScreen(center);
        float r = 0;
        while (r < kWidth && ColorNear(At({c.x + r, c.y}), color, 8))
            r += 0.5f;
        return r;
    }

    Camera camera;
    // Must be declared after camera, since members are initialized in order of declaration; list
    // already exists as part of the base.
    WorldPainter world{camera, list};
};

TEST_F(BoardView, RibbonLiesAlongTheProjectedRopePoints) {
    std::vector<Vector3> rope{{-1.5f, 0.1f, -2}, {0, 0.1f, -1}, {0.5f, 0.1f, 1}, {1.5f, 0.1f, 2.5f}};
    world.Ribbon(rope, 0.2f, ShadeStyle::Flat(kNear));
    list.Draw(*renderer);
    SaveArtifact("world-ribbon");
    // Written as i + 1 < size because size - 1 would wrap round for an empty rope. Each segment is
    // sampled at its start and its middle.
    for (size_t i = 0; i + 1 < rope.size(); ++i) {
        for (float t : {0.0f, 0.5f}) {
            Vector3 p = Vector3::Lerp(rope[i], rope[i + 1], t);
            EXPECT_TRUE(ColorNear(At(OnScreen(p)), kNear)) << "segment " << i << " at " << t;
        }
    }
    EXPECT_TRUE(ColorNear(At(OnScreen({1.5f, 0.1f, -2})), kBackground));
}

TEST_F(BoardView, LiftedPinLooksLargerAndCoversTheOneResting) {
    world.Disc({0.3f, 1.0f, 0}, 0.4f, ShadeStyle::Flat(kNear));
    world.Disc({0, 0, 0}, 0.4f, ShadeStyle::Flat(kFar));
    list.Draw(*renderer);
    // This point is halfway between the two centres and falls inside both discs on screen. The
    // lifted disc was submitted first, so only its smaller depth can put it on top.
    EXPECT_TRUE(ColorNear(At(OnScreen({0.15f, 0.5f, 0})), kNear));
    float lifted = RadiusOnScreen({0.3f, 1.0f, 0}, kNear);
    // The resting disc is measured in a frame of its own, because the lifted one covers its centre
    // and the walk would stop at 0.
    list.Clear();
    renderer->BeginFrame(kBackground);
    Redrawn();
    world.Disc({0, 0, 0}, 0.4f, ShadeStyle::Flat(kFar));
    list.Draw(*renderer);
    float resting = RadiusOnScreen({0, 0, 0}, kFar);
    // Size on screen goes with 1 / depth: the depths are 8 - 1 = 7 and 8. The tolerance allows for
    // the half-pixel steps.
    EXPECT_NEAR(lifted / resting, 8.0f / 7.0f, 0.03f);
}

TEST_F(BoardView, ShadowFallsAtItsOffsetBehindWhatCastsIt) {
    const Vector3 pin{0, 1, 0};
    world.Disc(pin, 0.4f, ShadeStyle::Flat(kNear));
    world.DiscShadow(pin, 0.4f, {0.3f, -1, -0.3f},
                     ShadowStyle{.color = Color(0, 0, 0, 0.5f), .softness = 0.05f});
    list.Draw(*renderer);
    SaveArtifact("world-shadow");
    EXPECT_TRUE(ColorNear(At(OnScreen(pin)), kNear));
    // The shadow's centre is (0, 1, 0) + (0.3, -1, -0.3) = (0.3, 0, -0.3). This point lies 0.21
    // from it, within the radius of 0.4, and about 21 pixels from the pin's centre, outside the
    // pin's own 15.
    Color shadow = At(OnScreen({0.45f, 0, -0.45f}));
    // Black at half opacity leaves half of each background channel.
    const Color halfDarker{kBackground.r * 0.5f, kBackground.g * 0.5f, kBackground.b * 0.5f};
    EXPECT_TRUE(ColorNear(shadow, halfDarker, 3));
    EXPECT_TRUE(ColorNear(At(OnScreen({-0.6f, 0, 0.6f})), kBackground));
}

TEST_F(BoardView, BoardSceneShowsSlotsPinsAndRopesInDepthOrder) {
    const Color slotColor = Color::FromBytes(70, 78, 110);
    const Color ropeColor = Color::FromBytes(60, 170, 240);
    const Color stretched = Color::FromBytes(240, 60, 40);
    const Color pinColor = Color::FromBytes(250, 200, 60);
    std::vector<Vector3> square;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 4; ++row) {
            Vector3 c{-1.5f + column * 1.5f, 0, -2.25f + row * 1.5f};
            square = {c + Vector3{-0.35f, 0, -0.35f}, c + Vector3{0.35f, 0, -0.35f},
                      c + Vector3{0.35f, 0, 0.35f}, c + Vector3{-0.35f, 0, 0.35f}};
            world.Shape(square, ShadeStyle::Shaded(slotColor, 0.15f, 0.3f));
        }
    }
    ShadeStyle rope =
        ShadeStyle::Shaded(ropeColor, 0.5f, 0.45f).WithOutline(Color::FromBytes(10, 40, 80), 1.5f);
    std::vector<Vector3> sagging;
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.0f;
        // The sine term bends the straight line between the ends: at i = 10 the rope passes x = 0
        // at z = -0.9 instead of -1.5, and at both ends it adds nothing.
        sagging.push_back({-1.5f + 3 * t, 0.15f, -2.25f + 1.5f * t + std::sin(t * Mathf::Pi) * 0.6f});
    }
    world.Ribbon(sagging, 0.22f, rope);
    std::vector<Vector3> taut{{0, 0.2f, 2.25f}, {1.4f, 1.0f, 0.9f}};
    world.RibbonShadow(taut, 0.22f, {0.15f, -0.6f, -0.15f}, ShadowStyle{});
    // Full tint strength turns the blue rope red, which the red against blue comparison below
    // relies on.
    world.Ribbon(taut, 0.22f, rope.WithTint(stretched, 1));
    ShadeStyle pin = ShadeStyle::Shaded(pinColor, 0.6f, 0.4f).WithOutline(Color::FromBytes(90, 60, 0), 1.5f);
    world.Disc({-1.5f, 0.2f, -2.25f}, 0.3f, pin);
    world.Disc({1.5f, 0.2f, 0.75f}, 0.3f, pin);
    world.Disc({0, 0.2f, 2.25f}, 0.3f, pin);
    world.DiscShadow({1.4f, 1.0f, 0.9f}, 0.3f, {0.2f, -1.0f, -0.2f}, ShadowStyle{});
    world.Disc({1.4f, 1.0f, 0.9f}, 0.3f, pin);
    list.Draw(*renderer);
    SaveArtifact("board");
    // Between two columns of slots, whose edges here are at x = 0.35 and 1.15, and clear of both
    // ropes.
    EXPECT_TRUE(ColorNear(At(OnScreen({0.75f, 0, 0.75f})), kBackground));
    EXPECT_GT(At(OnScreen(sagging[8])).b, 0.6f);
    Color tinted = At(OnScreen(Vector3::Lerp(taut[0], taut[1], 0.5f)));
    EXPECT_GT(tinted.r, tinted.b + 0.3f);
    Color lifted = At(OnScreen({1.4f, 1.0f, 0.9f}));
    EXPECT_GT(lifted.r, 0.8f);
    EXPECT_GT(lifted.g, 0.6f);
}

TEST_F(BoardView, ItemsReachingBehindTheNearPlaneAreLeftOut) {
    // The camera is at height 8 looking down, so the end at height 9 has depth -1. An item that
    // crosses the near plane is dropped whole, not cut to its visible part.
    std::vector<Vector3> rope{{0, 0, 0}, {0, 9, 0}};
    world.Ribbon(rope, 0.2f, ShadeStyle::Flat(kNear));
    world.Disc({0, 12, 0}, 0.4f, ShadeStyle::Flat(kNear));
    world.Sprite(renderer->FindTexture("circle"), {0, 9, 0}, {1, 1});
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(BoardView, LayerHiddenByTheCameraIsNotDrawn) {
    camera.SetCullingMask(LayerMask::kEverything & ~(LayerMask::Of(kPinsLayer) | LayerMask::Of(kRopesLayer)));
    world.SetLayer(kPinsLayer);
    world.Disc({0, 0, 0}, 0.4f, ShadeStyle::Flat(kNear));
    // The layer applies to items added after it is set, so it has to be put back before the next
    // disc.
    world.SetLayer(0);
    world.Disc({1, 0, 0}, 0.4f, ShadeStyle::Flat(kFar));
    list.Draw(*renderer, camera.CullingMask());
    EXPECT_TRUE(ColorNear(At(OnScreen({0, 0, 0})), kBackground));
    EXPECT_TRUE(ColorNear(At(OnScreen({1, 0, 0})), kFar));
}

} // namespace
} // namespace pr::test
