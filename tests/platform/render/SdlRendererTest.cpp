/*
 * Checks the renderer by drawing small scenes, reading the picture back and comparing sampled
 * pixels with expected colours. Most tests draw into the frame the fixture has already opened,
 * through its painter, with y counted upwards from the bottom. Log captures confirm that bad
 * fonts, sprites, textures, sizes and files are reported, and in some cases that repeats stay
 * quiet. The last tests open real windows of their own, one on SDL's dummy driver and one that is
 * skipped unless an accelerated display is available.
 */
#include "platform/log/LogCapture.h"
#include "platform/render/Outlines.h"
#include "tests/platform/render/OffscreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pr::test {
namespace {

const Color kRed = Color::FromBytes(220, 40, 30);
const Color kGreen = Color::FromBytes(40, 200, 90);
const Color kBlue = Color::FromBytes(40, 90, 230);
const Color kYellow = Color::FromBytes(250, 220, 40);

// Sums three channels and ignores alpha, so a margin of 0.3 in the tests below means an average
// difference of 0.1 per channel.
float Brightness(const Color& c) { return c.r + c.g + c.b; }

using Renderer = OffscreenTest;

TEST_F(Renderer, FilledDiscHasItsColourInsideBackgroundOutsideAndASoftEdge) {
    painter->FillCircle({100, 150}, 40, ShadeStyle::Flat(kRed));
    EXPECT_TRUE(ColorNear(At({100, 150}), kRed));
    EXPECT_TRUE(ColorNear(At({100 + 37, 150}), kRed));
    EXPECT_TRUE(ColorNear(At({100, 150 - 37}), kRed));
    EXPECT_TRUE(ColorNear(At({100 + 43, 150}), kBackground));
    // This point is about 41 from the centre (29 * 1.414), just past the radius of 40. A shape
    // that bulged towards the corners of its bounding box would cover it, though the samples along
    // the axes would still pass.
    EXPECT_TRUE(ColorNear(At({100 + 29, 150 + 29}), kBackground));
    // The pixel the edge runs through is a blend, neither inside nor outside.
    Color edge = At({100 + 39.5f, 150});
    // The wide tolerance of 30 makes this strict: the edge pixel has to differ clearly from both
    // colours, so a hard edge fails whichever way it rounds.
    EXPECT_FALSE(ColorNear(edge, kRed, 30));
    EXPECT_FALSE(ColorNear(edge, kBackground, 30));
}

TEST_F(Renderer, ScreenPointsCountFromTheLowerLeft) {
    painter->FillRect({8, 8, 4, 4}, kGreen);
    Image image = renderer->Capture();
    EXPECT_TRUE(ColorNear(image.GetPixel(10, kHeight - 1 - 10), kGreen));
    // GetPixel counts rows from the top, so the same numbers name a pixel near the opposite edge.
    // It would turn green if drawing forgot to flip y.
    EXPECT_TRUE(ColorNear(image.GetPixel(10, 10), kBackground));
    EXPECT_TRUE(ColorNear(image.GetPixelFromBottom(10, 10), kGreen));
}

TEST_F(Renderer, ShadedDiscIsLightAtItsHighlightAndDarkAtItsRim) {
    ShadeStyle style = ShadeStyle::Shaded(kBlue, 0.6f, 0.5f);
    painter->FillCircle({100, 150}, 60, style);
    // The highlight sits up and to the left of the centre. The body sample lies at a similar
    // distance on the opposite side, so the comparison shows a shift of the light and not just a
    // fall-off from the middle.
    Color spot = At({100 - 18, 150 + 18});
    Color body = At({100 + 20, 150 - 20});
    Color rim = At({100 + 56, 150});
    EXPECT_GT(Brightness(spot), Brightness(body) + 0.3f);
    EXPECT_LT(Brightness(rim), Brightness(body) - 0.15f);
    // A rim darkened all the way to black or grey would satisfy the brightness check; blue staying
    // above red shows that the disc keeps its hue.
    EXPECT_GT(rim.b, rim.r);
}

TEST_F(Renderer, OutlineLiesJustInsideTheEdge) {
    const Color outline = Color::FromBytes(10, 10, 10);
    painter->FillCircle({100, 150}, 50, ShadeStyle::Flat(kYellow).WithOutline(outline, 5));
    // With radius 50 and an outline of 5, the outline spans 45 to 50 from the centre. 47 falls in
    // it, 35 is plain body, and 52 would be covered if the outline were laid outside the edge
    // instead.
    EXPECT_TRUE(ColorNear(At({100 + 47, 150}), outline, 6));
    EXPECT_TRUE(ColorNear(At({100 + 35, 150}), kYellow, 6));
    EXPECT_TRUE(ColorNear(At({100 + 52, 150}), kBackground));
}

TEST_F(Renderer, BorderWiderThanItsBoxDrawsNothing) {
    // A border of 10 cannot fit into a box of 6 by 6, and a negative width leaves no area to fill.
    // The pixel checked below is the centre of the small box.
    painter->OutlineRoundedRect({40, 60, 6, 6}, 3, 10, kGreen);
    painter->FillRoundedRect({40, 60, -5, 20}, 4, ShadeStyle::Flat(kGreen));
    EXPECT_TRUE(ColorNear(At({43, 63}), kBackground));
}

TEST_F(Renderer, OutlinedRectangleLeavesItsInsideAlone) {
    painter->OutlineRect({40, 60, 120, 80}, 4, kGreen);
    // The box spans x 40 to 160 and y 60 to 140, so 42 lies in the left border (40 to 44) and 138
    // in the top one (136 to 140).
    EXPECT_TRUE(ColorNear(At({42, 100}), kGreen));
    EXPECT_TRUE(ColorNear(At({100, 138}), kGreen));
    EXPECT_TRUE(ColorNear(At({100, 100}), kBackground));
    EXPECT_TRUE(ColorNear(At({37, 100}), kBackground));
}

// The two limits bound the mean x of all ink pixels, not the extent of the text. The box used runs
// from x 20 to 180, so the centred case allows 15 to either side of its middle at 100.
struct TextCase {
    const char* name;
    TextAlignH align;
    float minInkX;
    float maxInkX;
};

class RendererText : public OffscreenTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RendererText, DrawsInkOnlyInsideItsBoxOnTheAlignedSide) {
    const Rect box{20, 100, 160, 60};
    painter->Text("Play", box, TextStyle{.size = 28, .color = Color::White(), .alignH = GetParam().align});
    Image image = renderer->Capture();
    int inkInside = 0, inkOutside = 0;
    float sumX = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Pixels within 10 steps of the background count as empty, so the faintest fringe of a
            // glyph's soft edge is not taken for ink.
            if (ColorNear(image.GetPixelFromBottom(x, y), kBackground, 10)) continue;
            if (box.Contains({x + 0.5f, y + 0.5f})) {
                ++inkInside;
                sumX += x;
            } else {
                ++inkOutside;
            }
        }
    }
    // Without a minimum amount of ink, a text that was never drawn would pass the check for ink
    // outside the box.
    EXPECT_GT(inkInside, 150);
    EXPECT_EQ(inkOutside, 0);
    // Dividing by at least 1 keeps the mean defined when nothing was drawn; it is then 0, which
    // falls below the lower limit of each case.
    float meanX = sumX / static_cast<float>(std::max(inkInside, 1));
    EXPECT_GE(meanX, GetParam().minInkX);
    EXPECT_LE(meanX, GetParam().maxInkX);
}

INSTANTIATE_TEST_SUITE_P(Alignments, RendererText,
                         ::testing::Values(TextCase{"Left", TextAlignH::Left, 20, 70},
                                           TextCase{"Center", TextAlignH::Center, 85, 115},
                                           TextCase{"Right", TextAlignH::Right, 130, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Renderer, MeasuredTextGrowsWithItsSizeAndWrapsIntoLines) {
    TextStyle small{.size = 16}, large{.size = 32};
    Vector2 a = renderer->MeasureText("Hello world", small);
    Vector2 b = renderer->MeasureText("Hello world", large);
    EXPECT_GT(a.x, 40);
    // Twice the size should give about twice the extent. The factor 1.6 leaves room for glyph
    // sizes and advances being rounded to pixels.
    EXPECT_GT(b.x, a.x * 1.6f);
    EXPECT_GT(b.y, a.y * 1.6f);
    // The limit is 70% of the text's own width, so it cannot stay on one line and has to break at
    // the space. An explicit line break, checked last, must add height in the same way.
    Vector2 wrapped = renderer->MeasureText("Hello world", small, a.x * 0.7f);
    EXPECT_LT(wrapped.x, a.x);
    EXPECT_GT(wrapped.y, a.y * 1.6f);
    EXPECT_GT(renderer->MeasureText("two\nlines", small).y, a.y * 1.6f);
}

TEST_F(Renderer, UnknownFontIsLoggedOnceAndDrawsNothing) {
    LogCapture log;
    TextStyle style{.font = "NoSuchFont", .size = 20};
    painter->Text("Play", {0, 0, kWidth, kHeight}, style);
    painter->Text("Play", {0, 0, kWidth, kHeight}, style);
    // Two draws but one message: the failure has to be remembered per font, or a text drawn each
    // frame would flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("NoSuchFont", LogLevel::Error));
    EXPECT_TRUE(ColorNear(At({100, 150}), kBackground));
}

TEST_F(Renderer, SpriteByNameIsTintedAndAMissingOneStandsInAsARectangle) {
    LogCapture log;
    painter->Sprite("circle", {20, 20, 80, 80}, kYellow);
    painter->Sprite("no_such_sprite", {120, 20, 60, 60}, kBlue);
    painter->Sprite("no_such_sprite", {120, 20, 60, 60}, kBlue);
    EXPECT_TRUE(ColorNear(At({60, 60}), kYellow, 4));
    // The sprite's box starts at 20, so this is its corner, which a circle does not reach. It
    // shows that the transparent parts of the sprite stay transparent when tinted.
    EXPECT_TRUE(ColorNear(At({22, 22}), kBackground, 4));
    // Unlike an unknown font, a missing sprite still leaves something visible, a rectangle in the
    // tint colour, and is reported as a warning, once for both draws.
    EXPECT_TRUE(ColorNear(At({150, 50}), kBlue));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(Renderer, TextureKeepsItsTopRowAtTheTop) {
    Image image(2, 2);
    // Row 0 of an image is its top row, while screen y grows upwards. Stretched over y 50 to 150,
    // the red row must land in the upper half, at 140, and the blue one at 60. Both samples keep
    // well away from the seam at 100, where scaling may blend the rows.
    image.SetPixel(0, 0, kRed);
    image.SetPixel(1, 0, kRed);
    image.SetPixel(0, 1, kBlue);
    image.SetPixel(1, 1, kBlue);
    TextureId texture = renderer->RegisterTexture("two_rows", image);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(renderer->FindTexture("two_rows"), texture);
    EXPECT_EQ(renderer->TextureSize(texture), Vector2(2, 2));
    painter->Sprite(texture, {50, 50, 100, 100});
    EXPECT_TRUE(ColorNear(At({100, 140}), kRed, 4));
    EXPECT_TRUE(ColorNear(At({100, 60}), kBlue, 4));
}

TEST_F(Renderer, ATextureSourceIsMadeOnceWhenFirstLookedUp) {
    int made = 0;
    renderer->RegisterTextureSource("lazy", [&made] {
        ++made;
        Image image(4, 4);
        for (int row = 0; row < 4; ++row)
            for (int x = 0; x < 4; ++x)
                image.SetPixel(x, row, kYellow);
        return image;
    });
    // Registering must not run the source; the first lookup does, and the second returns the same
    // id without making the image again.
    EXPECT_EQ(made, 0);
    const TextureId texture = renderer->FindTexture("lazy");
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(renderer->FindTexture("lazy"), texture);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(renderer->TextureSize(texture), Vector2(4, 4));
    painter->Sprite(texture, {50, 50, 100, 100});
    EXPECT_TRUE(ColorNear(At({100, 100}), kYellow, 4));
}

TEST_F(Renderer, ATextureSourceThatMakesNothingIsLoggedAndTriedOnce) {
    LogCapture log;
    int made = 0;
    renderer->RegisterTextureSource("broken", [&made] {
        ++made;
        return Image{};
    });
    EXPECT_FALSE(renderer->FindTexture("broken").IsValid());
    EXPECT_FALSE(renderer->FindTexture("broken").IsValid());
    // The empty result is remembered as well. Otherwise each lookup of a broken name would run its
    // source and log again.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(log.Contains("\"broken\" has no pixels", LogLevel::Error));
}

// The clear of a frame waits for its first draw; frames that draw nothing, or only texts, or
// whose whole picture comes back from the frame before must still show the right background.
TEST_F(Renderer, EveryFrameShowsItsOwnBackgroundWhateverItDraws) {
    // The fixture has a frame open already; it is closed here so that the loop can pair each
    // BeginFrame with its own EndFrame.
    renderer->EndFrame();
    const Color backgrounds[] = {kRed, kBlue, kBlue, kBlue, kGreen};
    for (int frame = 0; frame < 5; ++frame) {
        renderer->BeginFrame(backgrounds[frame]);
        // Frames 1 to 3 draw the same disc, so the third and fourth put back the kept picture.
        if (frame >= 1 && frame <= 3) painter->FillCircle({30, 30}, 10, ShadeStyle::Flat(kYellow));
        if (frame == 4) renderer->DrawText("Hi", {100, 100, 100, 40}, TextStyle{});
        Redrawn();
        // This point lies clear of the disc, which spans x 20 to 40, and of the text box, which
        // starts at y 100, so only the clear can have coloured it.
        EXPECT_TRUE(ColorNear(At({150, 20}), backgrounds[frame])) << "frame " << frame;
        if (frame >= 1 && frame <= 3) {
            EXPECT_TRUE(ColorNear(At({30, 30}), kYellow)) << "frame " << frame;
        }
        renderer->EndFrame();
    }
    // Leaves a frame open again, as the test found it.
    renderer->BeginFrame(kBackground);
}

TEST_F(Renderer, ClipRectLimitsDrawingInScreenTerms) {
    // The clip covers y 0 to 100 from the bottom. Read as counted from the top, it would let green
    // through at 200 and not at 50, the reverse of what is checked. The red square at 280 shows
    // that nullopt lifts the clip.
    renderer->SetClipRect(Rect{0, 0, kWidth, 100});
    painter->FillRect({0, 0, kWidth, kHeight}, kGreen);
    renderer->SetClipRect(std::nullopt);
    painter->FillRect({0, 280, 10, 10}, kRed);
    EXPECT_TRUE(ColorNear(At({100, 50}), kGreen));
    EXPECT_TRUE(ColorNear(At({100, 200}), kBackground));
    EXPECT_TRUE(ColorNear(At({5, 285}), kRed));
}

TEST_F(Renderer, PngWrittenAndReadBackHasTheSamePixels) {
    painter->FillRectGradient({0, 0, kWidth, kHeight}, Color::FromBytes(30, 34, 50),
                              Color::FromBytes(70, 80, 120));
    painter->FillCircle({60, 230}, 40,
                        ShadeStyle::Shaded(kRed, 0.6f, 0.35f).WithOutline(Color::FromBytes(60, 20, 15), 3));
    painter->FillRoundedRect({110, 200, 80, 60}, 16, ShadeStyle::Shaded(kBlue, 0.4f, 0.3f));
    std::vector<Vector2> star;
    Outlines::Star({60, 120}, 40, 18, 5, 90, star);
    painter->FillShape(star,
                       ShadeStyle::Shaded(kYellow, 0.5f, 0.3f).WithOutline(Color::FromBytes(120, 80, 0), 2));
    painter->OutlineCircle({150, 120}, 30, 5, kGreen);
    painter->Text("pinropes", {0, 20, kWidth, 40}, TextStyle{.font = "DejaVuSans-Bold", .size = 26});
    Image drawn = renderer->Capture();
    std::filesystem::path file = SaveArtifact("shapes");
    // PNG is lossless, so the bytes must match exactly, with no tolerance for soft edges or
    // gradients. The ASSERTs come first because the optional is dereferenced below.
    std::optional<Image> read = Image::Load(file);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->Width(), kWidth);
    ASSERT_EQ(read->Height(), kHeight);
    EXPECT_EQ(read->Bytes(), drawn.Bytes());
}

TEST(RendererSetup, OffscreenSurfaceNeedsAPositiveSize) {
    // The capture has to exist before the call whose message it should catch.
    LogCapture log;
    EXPECT_EQ(SdlRenderer::CreateOffscreen(0, 10), nullptr);
    EXPECT_TRUE(log.Contains("positive size", LogLevel::Error));
}

TEST(RendererSetup, MissingImageFileIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_FALSE(Image::Load(ArtifactsDir() / "no-such-image.png").has_value());
    EXPECT_TRUE(log.Contains("no-such-image.png", LogLevel::Error));
}

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Only the pointer to the name is kept, so the name must outlive this object, as a string
    // literal does. The old value is copied, because the text getenv points to may change once
    // setenv runs.
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // A variable that was not set is removed again and not left as an empty string, since the
        // two can mean different things to whoever reads it.
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(RendererWindow, OpensPortraitAndDrawsWithoutADisplay) {
    // SDL's dummy video driver gives a real window and renderer with no display behind them.
    ScopedEnvironment driver("SDL_VIDEODRIVER", "dummy");
    // The driver variable must be set before this call, as SDL reads it when its video part
    // starts. Being declared later, the window is also destroyed before the variable is restored.
    std::unique_ptr<SdlRenderer> window = SdlRenderer::OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsOffscreen());
    EXPECT_EQ(window->Width(), 540);
    EXPECT_EQ(window->Height(), 960);
    window->BeginFrame(kRed);
    Painter painter(*window);
    painter.FillRect({0, 0, 10, 10}, kGreen);
    // Captured before EndFrame, because SDL does not promise the contents of the back buffer once
    // a frame has been presented.
    Image shot = window->Capture();
    window->EndFrame();
    EXPECT_TRUE(ColorNear(shot.GetPixelFromBottom(5, 5), kGreen));
    EXPECT_TRUE(ColorNear(shot.GetPixelFromBottom(5, 20), kRed));
}

/// Translucent shapes and a text over an opaque band, as an interface canvas draws them.
void Canvas(IRenderer& renderer) {
    Painter painter(renderer);
    painter.FillRect({0, 0, 540, 200}, Color::FromBytes(40, 90, 160));
    ShadeStyle panel;
    panel.color = Color::FromBytes(240, 200, 60, 160);
    panel.highlight = 0.4f;
    // The circle spans y 90 to 210 and so crosses the top of the band at 200. Its translucent
    // colour is blended both over opaque pixels and over the bare background.
    painter.FillCircle({120.4f, 150.2f}, 60, panel);
    renderer.SetClipRect(Rect{300, 100, 80, 60});
    painter.FillCircle({340, 130}, 50, panel);
    // The text box ends at y 80, below the clip's lower edge at 100, so with the clip still set
    // the text would vanish.
    renderer.SetClipRect(std::nullopt);
    TextStyle text;
    text.font = "DejaVuSans";
    text.size = 28;
    text.color = Color::FromBytes(255, 255, 255, 200);
    renderer.DrawText("Level 7", Rect{20, 20, 300, 60}, text);
}

TEST(RendererWindow, KeptPicturesOfAnAcceleratedWindowShowWhatDrawingShows) {
    // Needs a display with an accelerated renderer (under Xvfb, OpenGL on llvmpipe).
    const char* display = std::getenv("DISPLAY");
    // A driver forced through the environment could open a window without the display, so that
    // case is skipped too.
    if (display == nullptr || *display == '\0' || std::getenv("SDL_VIDEODRIVER") != nullptr)
        GTEST_SKIP() << "no display";
    SdlRenderer::WindowOptions options;
    options.vsync = false;
    std::unique_ptr<SdlRenderer> window = SdlRenderer::OpenWindow(options);
    ASSERT_NE(window, nullptr);
    // The driver's name is known only once the window is open, hence this second skip.
    if (window->DriverName() == "software") GTEST_SKIP() << "no accelerated renderer";
    auto frame = [&](const Color& background, const std::function<void()>& draw) {
        window->BeginFrame(background);
        draw();
        Image shot = window->Capture();
        window->EndFrame();
        return shot;
    };
    const Color background = Color::FromBytes(30, 60, 30);
    const Image drawn = frame(background, [&] { Canvas(*window); });
    // A failed ASSERT returns only from this inner lambda; the surrounding frame is still captured
    // and ended.
    const Image recorded = frame(background, [&] {
        ASSERT_TRUE(window->BeginPicture(3));
        Canvas(*window);
        window->EndPicture();
    });
    // Canvas is not called here, so apart from the background everything in this frame has to come
    // from the picture kept under the same key.
    const Image reused = frame(background, [&] { ASSERT_TRUE(window->DrawPicture(3)); });
    EXPECT_EQ(window->KeptPictureCount(), 1u);
    // Going through a separate picture rounds translucent colours more often than blending them
    // straight onto the frame, so a few steps of difference are allowed.
    EXPECT_LE(WorstChannelDifference(drawn, recorded), 4);
    EXPECT_LE(WorstChannelDifference(drawn, reused), 4);
    // Over another background the picture's clear parts let it show.
    const Image over = frame(kRed, [&] { window->DrawPicture(3); });
    // At y 500 the point is far above the band and the circles, where the picture holds nothing.
    // An opaque picture would show the old green background here.
    EXPECT_TRUE(ColorNear(over.GetPixelFromBottom(500, 500), kRed));
    window->DropPicture(3);
    EXPECT_EQ(window->KeptPictureCount(), 0u);
}

} // namespace
} // namespace pr::test
