/*
 * Checks how PointerInput turns real SDL events into pointer, focus and quit state. The fixture
 * opens a 200 by 100 window on the dummy video driver, and its helpers push events for that window
 * into SDL's queue. PointerInput takes them out in Poll, so each test pushes first, polls next and
 * reads the state last.
 */
#include "platform/input/PointerInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace pr {
namespace {

/// A window on SDL's display-less video driver, with its start-up events thrown away.
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks the video driver during initialisation, so the hint must come first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("pointer", 0, 0, 200, 100, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Pumping moves waiting system events into the queue so that the flush can drop them.
        // Otherwise the first Poll of a test could see events of the window's creation.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        input.SetReadsSystemEvents(true);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when there may be no window.
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // SDL_PushEvent copies the event into the queue, so a local variable is enough here and in the
    // other helpers.
    void Button(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    void WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window);
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    SDL_Window* window = nullptr;
    PointerInput input;
};

// SDL counts y from the top, the pointer from the bottom, and both coordinates point at the middle
// of a pixel. For (10, 20) in a window 100 high, x is 10 + 0.5 = 10.5 and y is 100 - 20 - 0.5 =
// 79.5.
TEST_F(SdlEvents, LeftButtonDrivesThePointerInPixelsFromTheLowerLeft) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    input.Poll();
    EXPECT_TRUE(input.IsDown());
    EXPECT_EQ(input.Position(), Vector2(10.5f, 79.5f));
    Motion(50, 30);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 30);
    input.Poll();
    EXPECT_TRUE(input.IsUp());
    EXPECT_EQ(input.Position(), Vector2(50.5f, 69.5f));
}

TEST_F(SdlEvents, OtherButtonsAreNotThePointer) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    input.Poll();
    EXPECT_FALSE(input.IsDown());
    EXPECT_FALSE(input.IsHeld());
}

// The plain key is polled first, so the request seen later can only come from the key with Ctrl.
TEST_F(SdlEvents, CtrlQAsksToQuitAndThePlainKeyDoesNot) {
    Key(SDLK_q, KMOD_NONE);
    input.Poll();
    EXPECT_FALSE(input.QuitRequested());
    Key(SDLK_q, KMOD_LCTRL);
    input.Poll();
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_FALSE(input.CloseRequested());
}

TEST_F(SdlEvents, CloseButtonAsksToClose) {
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    input.Poll();
    EXPECT_TRUE(input.CloseRequested());
}

// No button-up event is pushed; the lost focus alone has to end the press.
TEST_F(SdlEvents, LostFocusReleasesTheHeldButton) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    input.Poll();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    input.Poll();
    EXPECT_TRUE(input.IsUp());
    EXPECT_FALSE(input.HasFocus());
}

} // namespace
} // namespace pr
