#include "platform/render/ShapeAtlas.h"

#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"
#include "tests/platform/render/OffscreenFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace pr {
namespace {

using Verdict = ShapeAtlas::Verdict;

/// A fan of `triangles` round (x, y), ten pixels out, in one colour.
struct Fan {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Fan MakeFan(float x, float y, size_t triangles, Uint8 alpha = 200, float radius = 10) {
    Fan fan;
    fan.vertices.push_back({{x, y}, {200, 80, 40, alpha}, {0, 0}});
    for (size_t i = 0; i <= triangles; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(triangles);
        fan.vertices.push_back(
            {{x + radius * std::cos(angle), y + radius * std::sin(angle)}, {200, 80, 40, alpha}, {0, 0}});
    }
    for (size_t i = 0; i < triangles; ++i)
        fan.indices.insert(fan.indices.end(), {0, static_cast<int>(i + 1), static_cast<int>(i + 2)});
    return fan;
}

constexpr PixelBox kSurface{0, 0, 1000, 1000};

ShapeAtlas::Lookup Find(ShapeAtlas& atlas, const Fan& fan, int texture = -1) {
    return atlas.Find(fan.vertices, fan.indices, texture, kSurface);
}

constexpr size_t kTriangles = 2 * ShapeAtlas::FewestTriangles;

/// Finds `fan` in as many frames as it takes until the next sighting makes it.
void SeeUntilKept(ShapeAtlas& atlas, const Fan& fan) {
    for (int frame = 1; frame < ShapeAtlas::FramesBeforeKept; ++frame) {
        EXPECT_EQ(Find(atlas, fan).verdict, Verdict::Draw) << frame;
        // Twice in one frame counts once.
        EXPECT_EQ(Find(atlas, fan).verdict, Verdict::Draw) << frame;
        atlas.EndFrame();
    }
}

TEST(ShapeAtlas, ADrawSeenInFramesInARowIsMadeAndLaidFromThenOnAtItsPlace) {
    ShapeAtlas atlas;
    const Fan fan = MakeFan(100.25f, 80.5f, kTriangles);
    SeeUntilKept(atlas, fan);
    const ShapeAtlas::Lookup made = Find(atlas, fan);
    ASSERT_EQ(made.verdict, Verdict::Make);
    // The picture's corner is the whole pixel at or below the fan's lowest corner, and it reaches
    // past the highest.
    EXPECT_EQ(made.x, 90);
    EXPECT_EQ(made.y, 70);
    EXPECT_GE(made.x + made.width, 111);
    EXPECT_GE(made.y + made.height, 91);
    for (const SDL_Vertex& v : atlas.Moved()) {
        EXPECT_GE(v.position.x, 0);
        EXPECT_LT(v.position.x, static_cast<float>(made.width));
    }
    atlas.EndFrame();
    const ShapeAtlas::Lookup used = Find(atlas, fan);
    EXPECT_EQ(used.verdict, Verdict::Use);
    EXPECT_EQ(used.id, made.id);

    // Moved by whole pixels it is the same picture elsewhere; moved by a fraction it is another draw.
    // (Within the same powers of two, so that the corners' sums round alike.)
    const ShapeAtlas::Lookup moved = Find(atlas, MakeFan(110.25f, 90.5f, kTriangles));
    EXPECT_EQ(moved.verdict, Verdict::Use);
    EXPECT_EQ(moved.id, made.id);
    EXPECT_EQ(moved.x, made.x + 10);
    EXPECT_EQ(moved.y, made.y + 10);
    EXPECT_EQ(Find(atlas, MakeFan(100.75f, 80.5f, kTriangles)).verdict, Verdict::Draw);
    EXPECT_EQ(atlas.EntryCount(), 1u);
}

struct NeverKeptCase {
    const char* name;
    /// The draw of frame `n`, and its texture.
    std::function<Fan(int n)> draw;
    std::function<int(int n)> texture = [](int) { return -1; };
};

class ShapeAtlasNeverKeeps : public ::testing::TestWithParam<NeverKeptCase> {};

TEST_P(ShapeAtlasNeverKeeps, DrawsThatDoNotRepeatOrDoNotPayAreDrawnAsUsual) {
    ShapeAtlas atlas;
    for (int n = 0; n < 3 * ShapeAtlas::FramesBeforeKept; ++n) {
        const Fan fan = GetParam().draw(n);
        EXPECT_EQ(atlas.Find(fan.vertices, fan.indices, GetParam().texture(n), kSurface).verdict,
                  Verdict::Draw)
            << "frame " << n;
        atlas.EndFrame();
    }
    EXPECT_EQ(atlas.EntryCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeAtlasNeverKeeps,
    ::testing::Values(
        NeverKeptCase{"FewTriangles", [](int) { return MakeFan(50, 50, ShapeAtlas::FewestTriangles - 1); }},
        NeverKeptCase{"LargerThanAPicture",
                      [](int) { return MakeFan(600, 600, kTriangles, 200, ShapeAtlas::LargestSide); }},
        NeverKeptCase{"AcrossTheSurfaceEdge", [](int) { return MakeFan(995, 50, kTriangles); }},
        NeverKeptCase{"MovingEveryFrame",
                      [](int n) { return MakeFan(50 + 0.3f * static_cast<float>(n), 50, kTriangles); }},
        NeverKeptCase{"SwayingBetweenTwoPlaces",
                      [](int n) { return MakeFan(50 + 0.3f * static_cast<float>(n % 2), 50, kTriangles); }},
        NeverKeptCase{"FadingEveryFrame",
                      [](int n) { return MakeFan(50, 50, kTriangles, static_cast<Uint8>(100 + n)); }},
        NeverKeptCase{"OnAnotherTextureEveryFrame", [](int) { return MakeFan(50, 50, kTriangles); },
                      [](int n) { return n; }}),
    [](const ::testing::TestParamInfo<NeverKeptCase>& info) { return std::string(info.param.name); });

TEST(ShapeAtlas, DrawsThatStayAwayAreForgottenAndEntriesUnusedLongAreDropped) {
    ShapeAtlas atlas;
    const Fan once = MakeFan(20, 20, kTriangles);
    for (int frame = 1; frame < ShapeAtlas::FramesBeforeKept; ++frame) {
        Find(atlas, once);
        atlas.EndFrame();
    }
    atlas.EndFrame();
    EXPECT_EQ(Find(atlas, once).verdict, Verdict::Draw) << "a gap of a frame starts over";

    const Fan kept = MakeFan(60, 60, kTriangles);
    SeeUntilKept(atlas, kept);
    const int id = Find(atlas, kept).id;
    // The frame it was made in ends, then it goes unused.
    for (int64_t frame = 0; frame <= ShapeAtlas::UnusedFrames - 1; ++frame)
        ASSERT_TRUE(atlas.EndFrame().empty()) << frame;
    EXPECT_EQ(atlas.EndFrame(), std::vector<int>{id});
    EXPECT_EQ(atlas.EntryCount(), 0u);
    EXPECT_EQ(Find(atlas, kept).verdict, Verdict::Draw);
}

// ---- On the offscreen surface: what is laid over from pictures shows what filling shows.

constexpr int kWidth = 160;
constexpr int kHeight = 120;
/// Laying a premultiplied picture over rounds once more than blending each triangle.
constexpr int kTolerance = 4;

void Scene(IRenderer& renderer, Painter& painter, int frame) {
    // A backdrop that changes every frame, so nothing of the frame before can be put back whole.
    renderer.BeginFrame(Color::FromBytes(20, 24, static_cast<uint8_t>(40 + 30 * frame)));
    painter.FillRect({0, 0, 160, 50}, Color::FromBytes(90, static_cast<uint8_t>(120 + 20 * frame), 60));
    ShadeStyle disc;
    disc.color = Color::FromBytes(200, 60, 50, 220);
    disc.highlight = 0.4f;
    disc.shade = 0.3f;
    disc = disc.WithOutline(Color::FromBytes(60, 20, 10), 2);
    painter.FillCircle({40.3f, 60.7f}, 22, disc);
    // Partly off the surface's left and top edges.
    painter.FillCircle({4.5f, 110.2f}, 18, disc);
    const Vector2 rope[] = {{10, 100}, {80.4f, 70.2f}, {150, 100}};
    ShadeStyle ribbon;
    ribbon.color = Color::FromBytes(30, 120, 230, 180);
    ribbon.highlight = 0.5f;
    painter.Polyline(rope, 9, ribbon);
    // Clipped to a box through its middle.
    renderer.SetClipRect(Rect{100, 10, 30, 25});
    painter.FillCircle({115.6f, 25.1f}, 20, disc);
    renderer.SetClipRect(std::nullopt);
}

TEST(RepeatedShapes, LaidOverFromTheirPicturesTheyShowWhatFillingTheirTrianglesShows) {
    auto kept = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    auto filled = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(kept && filled);
    filled->SetKeepsRepeatedShapes(false);
    Painter keptPainter(*kept), filledPainter(*filled);
    for (int frame = 0; frame <= ShapeAtlas::FramesBeforeKept; ++frame) {
        Scene(*kept, keptPainter, frame);
        Scene(*filled, filledPainter, frame);
        const Image keptPixels = kept->Capture(), filledPixels = filled->Capture();
        if (frame == 0) {
            EXPECT_EQ(keptPixels.Bytes(), filledPixels.Bytes()) << "nothing is kept yet";
        }
        EXPECT_LE(test::WorstChannelDifference(keptPixels, filledPixels), kTolerance) << "frame " << frame;
        kept->EndFrame();
        filled->EndFrame();
    }
    // The three shapes inside the surface, each kept once; the two plain quads cost too little
    // to keep, and the disc across the edge is filled as usual.
    EXPECT_EQ(kept->RepeatedShapeCount(), 3u);
    EXPECT_EQ(filled->RepeatedShapeCount(), 0u);
}

TEST(RepeatedShapes, ATextureRegisteredDropsThePictures) {
    auto renderer = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(renderer);
    Painter painter(*renderer);
    for (int frame = 0; frame < ShapeAtlas::FramesBeforeKept; ++frame) {
        Scene(*renderer, painter, frame);
        renderer->EndFrame();
    }
    ASSERT_GT(renderer->RepeatedShapeCount(), 0u);
    renderer->RegisterTexture("fresh", Image(2, 2));
    EXPECT_EQ(renderer->RepeatedShapeCount(), 0u);
}

} // namespace
} // namespace pr
