/*
 * Tests a cache that spares repeated drawing by keeping a picture of the leading draws that stay
 * the same from frame to frame. The first half feeds it triangles and reads its decisions from a
 * target that notes each draw, save and restore. The second half runs whole scripts on a renderer
 * kept across frames and demands the same bytes as a new renderer gives for each frame. Matching
 * draws are held back until it is known whether the whole picture can be restored; if not, they
 * are drawn after all.
 */
#include "platform/render/FramePrefixCache.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pr {
namespace {

using ::testing::ElementsAre;

// ---- The cache's decisions, seen through a surface that notes what it is asked for.

class NotingTarget : public FramePrefixCache::Target {
public:
    std::vector<std::string> calls;
    void DrawNow(const FramePrefixCache::Draw& draw) override {
        // The x of the first vertex serves as the draw's name, so the notes show which draw came
        // and in what order.
        calls.push_back("draw " + std::to_string(static_cast<int>(draw.vertices[0].position.x)));
    }
    void SavePicture() override { calls.push_back("save"); }
    void RestorePicture() override { calls.push_back("restore"); }
};

Vertex2D Corner(float x, float y) {
    Vertex2D vertex;
    vertex.position = {x, y};
    return vertex;
}

/// A frame of draws, each named by the x of its only triangle.
void RunFrame(FramePrefixCache& cache, const std::vector<int>& draws,
              const Color& background = Color::Black()) {
    cache.BeginFrame(background, 100, 100);
    for (int x : draws) {
        const float fx = static_cast<float>(x);
        // These arrays end with each turn of the loop, while a draw that was held back may be
        // issued later, so the cache can't rely on them after Triangles returns.
        const Vertex2D vertices[] = {Corner(fx, 0), Corner(fx + 10, 0), Corner(fx, 10)};
        const int indices[] = {0, 1, 2};
        cache.Triangles({vertices, indices, {}, std::nullopt});
    }
    // Needed even when no more draws follow: a frame that stops short of the kept picture has its
    // held-back draws issued here.
    cache.EndFrame();
}

struct DecisionCase {
    const char* name;
    std::vector<std::vector<int>> frames;
    /// What the surface was asked for in the last frame.
    std::vector<std::string> lastFrame;
};

class FramePrefixCacheDecisions : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(FramePrefixCacheDecisions, DrawsOnlyWhatTheKeptPictureDoesNotShow) {
    NotingTarget target;
    FramePrefixCache cache(target);
    for (const auto& frame : GetParam().frames) {
        // Leaves only the notes of the last frame; the earlier ones just bring the cache into the
        // wanted state.
        target.calls.clear();
        RunFrame(cache, frame);
    }
    EXPECT_EQ(target.calls, GetParam().lastFrame);
}

// With no picture yet, one repeat is enough to save, as in the second same frame. Adding to a kept
// picture takes two repeats in a row: in the joining case 5 first appears in frame 3, repeats in 4
// and 5, and frame 6 only restores. When 7 replaces 2 in a kept 1, 2, 3, the picture shows too
// much, so 1 is drawn, saved as the new shorter picture, and the rest follows. When the very first
// draw differs, there is no common start and nothing to save.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramePrefixCacheDecisions,
    ::testing::Values(
        DecisionCase{"FirstFrameDrawsAll", {{1, 2, 3}}, {"draw 1", "draw 2", "draw 3"}},
        DecisionCase{"SecondSameFrameDrawsAndKeepsThePicture",
                     {{1, 2, 3}, {1, 2, 3}},
                     {"draw 1", "draw 2", "draw 3", "save"}},
        DecisionCase{"ThirdSameFrameOnlyRestores", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {"restore"}},
        DecisionCase{"LastDrawMoved", {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}}, {"restore", "draw 5"}},
        DecisionCase{
            "FirstDrawMoved", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {9, 2, 3}}, {"draw 9", "draw 2", "draw 3"}},
        DecisionCase{"MiddleDrawMovedDrawsTheSkippedOnes",
                     {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 7, 3}},
                     {"draw 1", "save", "draw 7", "draw 3"}},
        DecisionCase{"FewerDrawsDrawTheSkippedOnes",
                     {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2}},
                     {"draw 1", "draw 2", "save"}},
        DecisionCase{"MoreDrawsAddToThePicture", {{1, 2}, {1, 2}, {1, 2}, {1, 2, 3}}, {"restore", "draw 3"}},
        DecisionCase{"ADrawThatRepeatsOnlyNowAndThenIsNotKept",
                     {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 2, 5}, {1, 2, 6}},
                     {"restore", "draw 6"}},
        DecisionCase{"ADrawThatRepeatsTwiceInARowJoinsThePicture",
                     {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}, {1, 2, 5}},
                     {"restore"}},
        DecisionCase{"EmptyFrames", {{}, {}, {}}, {}}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return std::string(info.param.name); });

// Three equal frames make sure a picture is being kept. Both a new background and Forget must then
// act like a first frame: the draws come out with neither a restore nor a save.
TEST(FramePrefixCache, AnotherBackgroundOrForgettingReusesNothing) {
    NotingTarget target;
    FramePrefixCache cache(target);
    for (int i = 0; i < 3; ++i)
        RunFrame(cache, {1, 2});
    target.calls.clear();
    RunFrame(cache, {1, 2}, Color::White());
    EXPECT_THAT(target.calls, ElementsAre("draw 1", "draw 2"));

    // The second white frame repeats the first, so there is again something kept for Forget to
    // drop.
    RunFrame(cache, {1, 2}, Color::White());
    cache.Forget();
    target.calls.clear();
    RunFrame(cache, {1, 2}, Color::White());
    EXPECT_THAT(target.calls, ElementsAre("draw 1", "draw 2"));
}

TEST(FramePrefixCache, InterruptionDrawsWhatWasSkippedBeforeAnythingElse) {
    NotingTarget target;
    FramePrefixCache cache(target);
    for (int i = 0; i < 3; ++i)
        RunFrame(cache, {1, 2, 3});
    target.calls.clear();
    cache.BeginFrame(Color::Black(), 100, 100);
    const Vertex2D vertices[] = {Corner(1, 0), Corner(11, 0), Corner(1, 10)};
    const int indices[] = {0, 1, 2};
    cache.Triangles({vertices, indices, {}, std::nullopt});
    // Draw 1 matched the kept picture and was held back. Whatever comes next must land on top of
    // it, so it is drawn now, and the shorter start is saved in place of the old picture.
    cache.Interrupt();
    EXPECT_THAT(target.calls, ElementsAre("draw 1", "save"));
    // The open frame hasn't ended, so the count still speaks of the third run, where one restore
    // stood in for three draws.
    EXPECT_EQ(cache.LastFrameSpared(), 3);
}

// ---- The pictures: a surface that reuses what it can shows what a fresh one shows.

constexpr int kWidth = 160;
constexpr int kHeight = 120;
const Color kBackground = Color::FromBytes(20, 24, 40);

/// What one frame draws; `step` is the frame's number.
using FrameScript = std::function<void(IRenderer&, Painter&, int step)>;

// The strip doesn't depend on shift, while the disc and the rope's middle point do, so a changed
// shift leaves a common start of the frame. The disc is partly transparent, so drawing it twice by
// mistake would change the pixels.
void Board(Painter& painter, float shift) {
    painter.FillRect({0, 0, 160, 40}, Color::FromBytes(90, 160, 60));
    ShadeStyle disc;
    disc.color = Color::FromBytes(200, 60, 50, 200);
    disc.highlight = 0.4f;
    disc.shade = 0.3f;
    painter.FillCircle({40 + shift, 60}, 22, disc);
    const Vector2 rope[] = {{10, 100}, {80 + shift, 70}, {150, 100}};
    ShadeStyle ribbon;
    ribbon.color = Color::FromBytes(30, 120, 230);
    painter.Polyline(rope, 8, ribbon);
}

struct PictureCase {
    const char* name;
    FrameScript frame;
};

class FramePrefixCachePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FramePrefixCachePictures, EveryFrameEqualsTheSameFrameOnAFreshSurface) {
    // Repeated shapes laid over from their own pictures round differently from filling them;
    // without them the kept prefix is exact.
    auto kept = SdlRenderer::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(kept, nullptr);
    kept->SetKeepsRepeatedShapes(false);
    Painter keptPainter(*kept);
    // Steps 0 to 2 give the kept surface time to build and reuse a picture; most scripts change
    // something at step 3, and the steps after it show whether the cache recovers.
    for (int step = 0; step < 6; ++step) {
        // A new surface for each step has no earlier frame to reuse, so it shows what the script
        // alone produces.
        auto fresh = SdlRenderer::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(fresh, nullptr);
        Painter freshPainter(*fresh);
        for (auto [renderer, painter] :
             {std::pair{kept.get(), &keptPainter}, std::pair{fresh.get(), &freshPainter}}) {
            GetParam().frame(*renderer, *painter, step);
        }
        // Captured before EndFrame, while the frame is still open. Comparing inside EXPECT_TRUE
        // keeps both byte buffers out of the failure message, which names the frame instead.
        EXPECT_TRUE(kept->Capture().Bytes() == fresh->Capture().Bytes()) << "frame " << step;
        kept->EndFrame();
        fresh->EndFrame();
    }
}

Image Checker(uint8_t shade) {
    Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixel(x, y, (x + y) % 2 ? Color::FromBytes(shade, shade, shade) : Color::White());
    return image;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FramePrefixCachePictures,
    ::testing::Values(PictureCase{"SameEveryFrame",
                                  [](IRenderer& r, Painter& p, int) {
                                      r.BeginFrame(kBackground);
                                      Board(p, 0);
                                  }},
                      PictureCase{"RopeMovesNow",
                                  [](IRenderer& r, Painter& p, int step) {
                                      r.BeginFrame(kBackground);
                                      // Moves at step 3, holds for step 4 and returns at step 5,
                                      // so the old arrangement comes back after another one was
                                      // shown.
                                      Board(p, step == 3 || step == 4 ? 12.0f : 0.0f);
                                  }},
                      PictureCase{"FewerAndMoreDraws",
                                  [](IRenderer& r, Painter& p, int step) {
                                      r.BeginFrame(kBackground);
                                      p.FillRect({0, 0, 160, 40}, Color::FromBytes(90, 160, 60));
                                      // Step 3 ends one draw short of the steps before it; step 4
                                      // brings the circle back and adds a translucent square on
                                      // top.
                                      if (step != 3) p.FillCircle({100, 60}, 15, ShadeStyle{});
                                      if (step >= 4)
                                          p.FillRect({10, 10, 30, 30}, Color::FromBytes(255, 0, 0, 120));
                                  }},
                      PictureCase{"TextBetweenDraws",
                                  [](IRenderer& r, Painter& p, int step) {
                                      r.BeginFrame(kBackground);
                                      Board(p, 0);
                                      // The wording alternates with each step, so the frame
                                      // differs in its middle while the board before it and the
                                      // circle after it stay the same.
                                      p.Text(step % 2 ? "one" : "two", {0, 0, 160, 40}, TextStyle{});
                                      p.FillCircle({120, 30}, 10, ShadeStyle{});
                                  }},
                      PictureCase{"TextureReplacedUnderTheSameName",
                                  [](IRenderer& r, Painter& p, int step) {
                                      // Made once for a kept surface, again when it changes at frame 3.
                                      if (!r.FindTexture("checker").IsValid() || step == 3)
                                          r.RegisterTexture("checker", Checker(step < 3 ? 40 : 200));
                                      r.BeginFrame(kBackground);
                                      // The call is the same at each step, so its arguments don't
                                      // reveal the new pixels. At step 3 a picture made with the
                                      // old checker must not be used again.
                                      p.Sprite("checker", {20, 20, 60, 60});
                                      Board(p, 0);
                                  }},
                      PictureCase{"ClipChanges",
                                  [](IRenderer& r, Painter& p, int step) {
                                      r.BeginFrame(kBackground);
                                      // The shapes never change here, only the clip does, so at
                                      // step 3 a comparison of shapes alone would bring back the
                                      // narrower picture.
                                      r.SetClipRect(Rect{0, 0, step < 3 ? 80.0f : 120.0f, 120});
                                      Board(p, 0);
                                      // Lifts the clip again so that it can't reach into the next
                                      // frame on the kept surface.
                                      r.SetClipRect(std::nullopt);
                                  }},
                      PictureCase{"BackgroundChanges",
                                  [](IRenderer& r, Painter& p, int step) {
                                      // Black for one step only: the cache has to drop its picture
                                      // at step 3 and again at step 4.
                                      r.BeginFrame(step == 3 ? Color::Black() : kBackground);
                                      Board(p, 0);
                                  }},
                      PictureCase{"ReadInTheMiddle",
                                  [](IRenderer& r, Painter& p, int) {
                                      r.BeginFrame(kBackground);
                                      Board(p, 0);
                                      // Reading the surface halfway through needs the board to be
                                      // there already, even when its draws match the last frame
                                      // and might be held back. The circle must still land on top
                                      // afterwards.
                                      EXPECT_FALSE(r.Capture().IsEmpty());
                                      p.FillCircle({120, 30}, 10, ShadeStyle{});
                                  }}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
