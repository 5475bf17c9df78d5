/*
 * Runs the display on an engine whose clock is manual, so frames pass without real waiting and can
 * be counted exactly. One group pushes SDL events and expects the run to stop, another shows that
 * the headless display runs its full count, and the last one colours each frame differently to
 * prove which frame a screenshot holds. Each test calls Open first, because the fixture starts
 * with no display.
 */
#include "app/AppDisplay.h"
#include "app/ScreenshotWriter.h"
#include "platform/loop/Engine.h"
#include "platform/loop/ManualClock.h"
#include "platform/loop/ManualPacer.h"
#include "platform/render/Image.h"
#include "tests/support/TestPaths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pr {
namespace {

/// An engine on the manual clock with the program's display on it: a window on SDL's
/// display-less driver, or the offscreen surface.
class AppDisplayTest : public ::testing::Test {
protected:
    // The hint has to be set before the display opens, since SDL picks its video driver when video
    // starts. A failed assertion here returns from this helper only, not from the test that called
    // it.
    void Open(bool headless) {
        if (!headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        display = AppDisplay::Open(engine, headless);
        ASSERT_NE(display, nullptr);
        // Opening a window can queue events of its own. They are pumped in and dropped, so that
        // later frames see just what the test pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The engine shuts down while the display still exists, and the display is then released
        // before the engine it was opened on is destroyed.
        engine.Shutdown();
        display.reset();
    }

    // The order of declaration matters: the pacer is built on the clock and the engine on both,
    // and destruction runs the other way round.
    ManualClock clock;
    ManualPacer pacer{clock};
    Engine engine{clock, pacer};
    std::unique_ptr<AppDisplay> display;
};

struct QuitCase {
    const char* name;
    SDL_Event event;
};

SDL_Event CtrlQ() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_q;
    e.key.keysym.mod = KMOD_LCTRL;
    return e;
}

SDL_Event WindowClosed() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

class WindowQuit : public AppDisplayTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(WindowQuit, EndsTheRunAfterTheFrameThatSawIt) {
    Open(false);
    EXPECT_FALSE(display->Renderer().IsOffscreen());
    EXPECT_EQ(display->Renderer().Width(), AppDisplay::kWidth);
    EXPECT_EQ(display->Renderer().Height(), AppDisplay::kHeight);
    engine.RunFrames(3);
    // SDL_PushEvent takes a pointer to a non-const event, so the const parameter is copied first.
    SDL_Event event = GetParam().event;
    SDL_PushEvent(&event);
    // Run returns the number of frames it ran: the frame that reads the event still completes, so
    // the answer is 1 of the 100 allowed, not 0.
    EXPECT_EQ(engine.Run(100), 1);
    EXPECT_TRUE(display->Pointer().ShouldQuit());
}

INSTANTIATE_TEST_SUITE_P(Requests, WindowQuit,
                         ::testing::Values(QuitCase{"CtrlQ", CtrlQ()},
                                           QuitCase{"WindowClosed", WindowClosed()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppDisplayTest, HeadlessDisplayIgnoresTheSystemQueue) {
    Open(true);
    EXPECT_TRUE(display->Renderer().IsOffscreen());
    EXPECT_FALSE(display->Pointer().ReadsSystemEvents());
    EXPECT_EQ(engine.Run(5), 5);
}

struct ScreenshotCase {
    const char* name;
    // Without a value no frame is named, and the picture is expected at the quit.
    std::optional<int64_t> frame;
    int64_t quitAtFrame;
    int64_t framesRun;
    bool written;
};

class Screenshot : public AppDisplayTest, public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(Screenshot, IsTakenAtItsFrameOrAtAnEarlierQuit) {
    Open(true);
    const ScreenshotCase& c = GetParam();
    std::filesystem::path file = test::ArtifactsDir() / "app-screenshot" / (std::string(c.name) + ".png");
    // Removes a picture left by an earlier run, so that the checks below speak of this run. A file
    // that is not there is no error for remove.
    std::filesystem::remove(file);
    // Each frame's background tells which frame the picture is of.
    int64_t frame = 0;
    engine.Hooks().Add(
        FrameHook::Render,
        [&] {
            ++frame;
            // The quit is requested from inside the frame, which is still drawn to its end. With
            // quitAtFrame 3 the picture therefore shows frame 3, with a red of 30.
            if (frame == c.quitAtFrame) engine.RequestQuit();
            // Ten steps of red a frame fit a byte up to frame 25; the cases run at most 10 frames,
            // so no two share a colour.
            display->Renderer().BeginFrame(Color::FromBytes(static_cast<uint8_t>(frame * 10), 0, 0));
        },
        RenderSystem::kWorldHookOrder + 1);
    ScreenshotWriter writer(engine, display->Render(), file, c.frame);
    engine.Run(c.framesRun);
    ASSERT_EQ(writer.Written(), c.written);
    if (!c.written) {
        EXPECT_FALSE(std::filesystem::exists(file));
        return;
    }
    std::optional<Image> picture = Image::Load(file);
    ASSERT_TRUE(picture.has_value());
    // The earlier of the two frames wins: frame 4 with a quit at 100 gives 4 and a red of 40,
    // frame 8 with a quit at 3 gives 3, and no frame with a quit at 6 gives 6.
    int64_t expectedFrame = c.frame && *c.frame < c.quitAtFrame ? *c.frame : c.quitAtFrame;
    EXPECT_EQ(picture->GetPixel(0, 0).RByte(), expectedFrame * 10);
}

// The last case runs 0 frames, so neither its frame nor a quit is reached and no file may appear.
INSTANTIATE_TEST_SUITE_P(Cases, Screenshot,
                         ::testing::Values(ScreenshotCase{"AtItsFrame", 4, 100, 10, true},
                                           ScreenshotCase{"QuitComesFirst", 8, 3, 10, true},
                                           ScreenshotCase{"WithoutFrameAtQuit", std::nullopt, 6, 10, true},
                                           ScreenshotCase{"NoFrameDrawn", 4, 100, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
