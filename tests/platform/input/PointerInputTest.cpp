/*
 * Feeds made-up pointer, focus and window events into PointerInput and checks the state it shows
 * after each Poll. The parameterised test plays a Sequence frame by frame: it queues the frame's
 * events, polls once and compares down, held, up, touch count and position. The separate tests
 * cover losing focus and the requests to quit or close, some of which can be read without a Poll.
 */
#include "platform/input/PointerInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pr {
namespace {

enum class Op { Press, Move, Release };

struct Inject {
    Op op;
    Vector2 at;
};

// The events queued before one Poll, and the state expected right after it. Down and up hold for a
// single frame, while held covers the frames from the press until the one before the release.
struct Frame {
    std::vector<Inject> inject;
    bool down;
    bool held;
    bool up;
    Vector2 position;
};

struct Sequence {
    std::string name;
    std::vector<Frame> frames;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const Sequence& s, std::ostream* out) { *out << s.name; }

class PointerSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(PointerSequence, EachFrameSeesTheExpectedPointer) {
    PointerInput input;
    int frame = 0;
    for (const Frame& f : GetParam().frames) {
        ++frame;
        for (const Inject& i : f.inject) {
            if (i.op == Op::Press) input.InjectPress(i.at);
            if (i.op == Op::Move) input.InjectMove(i.at);
            if (i.op == Op::Release) input.InjectRelease(i.at);
        }
        input.Poll();
        EXPECT_EQ(input.IsDown(), f.down) << "frame " << frame;
        EXPECT_EQ(input.IsHeld(), f.held) << "frame " << frame;
        EXPECT_EQ(input.IsUp(), f.up) << "frame " << frame;
        // The condition groups as (held || up) ? 1 : 0, so the touch still counts in the frame
        // that releases it.
        EXPECT_EQ(input.TouchCount(), f.held || f.up ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(input.Position(), f.position) << "frame " << frame;
    }
}

// One Poll stops after a press, so a quick tap is not lost: with press and release queued
// together, frame 1 reads down and frame 2 reads up. Moves queued before the press are taken in
// the same frame, but a later one waits, so the position is {3, 3} first and {9, 9} next. The
// names become test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Injected, PointerSequence,
    ::testing::Values(
        Sequence{"PressDragRelease",
                 {{{{Op::Press, {10, 10}}}, true, true, false, {10, 10}},
                  {{{Op::Move, {20, 15}}}, false, true, false, {20, 15}},
                  {{}, false, true, false, {20, 15}},
                  {{{Op::Move, {30, 40}}, {Op::Release, {31, 41}}}, false, false, true, {31, 41}},
                  {{}, false, false, false, {31, 41}}}},
        Sequence{"PressAndReleaseTogetherTakeTwoFrames",
                 {{{{Op::Press, {5, 5}}, {Op::Release, {5, 5}}}, true, true, false, {5, 5}},
                  {{}, false, false, true, {5, 5}},
                  {{}, false, false, false, {5, 5}}}},
        Sequence{"MovesAfterAPressWaitForTheNextFrame",
                 {{{{Op::Move, {1, 1}}, {Op::Press, {3, 3}}, {Op::Move, {9, 9}}}, true, true, false, {3, 3}},
                  {{}, false, true, false, {9, 9}}}},
        Sequence{"HoverMovesWithoutPress",
                 {{{{Op::Move, {7, 8}}}, false, false, false, {7, 8}},
                  {{{Op::Release, {4, 4}}}, false, false, false, {4, 4}}}},
        Sequence{"SecondPressWhileHeldChangesNothing",
                 {{{{Op::Press, {2, 2}}}, true, true, false, {2, 2}},
                  {{{Op::Press, {6, 6}}}, false, true, false, {6, 6}},
                  {{{Op::Release, {6, 6}}}, false, false, true, {6, 6}}}}),
    [](const auto& info) { return info.param.name; });

// HasFocus changes at once, but the release shows only after the next Poll, at the last known
// position. Getting the focus back does not bring the press back.
TEST(PointerInput, LosingFocusLetsGoOfAHeldPointer) {
    PointerInput input;
    input.InjectPress({50, 60});
    input.Poll();
    input.InjectFocus(false);
    EXPECT_FALSE(input.HasFocus());
    input.Poll();
    EXPECT_TRUE(input.IsUp());
    EXPECT_EQ(input.Position(), Vector2(50, 60));
    input.InjectFocus(true);
    input.Poll();
    EXPECT_TRUE(input.HasFocus());
    EXPECT_FALSE(input.IsHeld());
}

// The release caused by the lost focus queues behind the press, so it takes two polls to see both,
// and nothing is left over.
TEST(PointerInput, LosingFocusWithAPressStillQueuedReleasesItAfterwards) {
    PointerInput input;
    input.InjectPress({5, 5});
    input.InjectFocus(false);
    input.Poll();
    EXPECT_TRUE(input.IsDown());
    input.Poll();
    EXPECT_TRUE(input.IsUp());
    EXPECT_EQ(input.PendingEvents(), 0u);
}

// Two polls show that a request is not cleared like a per-frame state. The close request is read
// without a Poll in between.
TEST(PointerInput, WindowRequestsStaySet) {
    PointerInput input;
    EXPECT_FALSE(input.ShouldQuit());
    input.InjectQuitRequest();
    input.Poll();
    input.Poll();
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_FALSE(input.CloseRequested());
    input.InjectWindowClose();
    EXPECT_TRUE(input.CloseRequested());
    EXPECT_TRUE(input.ShouldQuit());
}

} // namespace
} // namespace pr
