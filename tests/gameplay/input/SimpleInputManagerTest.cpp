/*
 * Feeds injected pointer events to the input manager frame by frame and checks the begin, drag and
 * finish events it raises. The handlers write each event as text into one shared list, so a
 * comparison of that list also catches an extra or misplaced event.
 */
#include "gameplay/input/SimpleInputManager.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

class SimpleInput : public pr::test::EngineFixture {
protected:
    void SetUp() override {
        auto& input = pr::GameObject::Create("input").AddComponent<SimpleInputManager>(
            pointer, [] { return pr::Vector2(1000, 2000); });
        input.OnTouchBegin.Add([this](pr::Vector2 p) { events.push_back(Text("begin", p)); });
        input.OnDrag.Add([this](pr::Vector2 d, pr::Vector2 p) {
            events.push_back(Text("drag", d) + " at " + Text("", p));
        });
        input.OnTouchFinish.Add([this](pr::Vector2 p) { events.push_back(Text("finish", p)); });
    }
    static std::string Text(const char* what, pr::Vector2 v) {
        char line[96];
        std::snprintf(line, sizeof line, "%s(%g, %g)", what, v.x, v.y);
        return line;
    }
    /// One frame with the pointer polled first, as the loop's input phase does.
    void Frame() {
        pointer.Poll();
        RunFrames(1);
    }

    pr::PointerInput pointer;
    std::vector<std::string> events;
};

TEST_F(SimpleInput, OnePressGivesOneBeginItsDragsAndOneFinish) {
    pointer.InjectPress({100, 100});
    Frame();
    pointer.InjectMove({150, 300});
    Frame();
    // A shift of 0.01 is too small to give a drag, and neither does the unmoved frame after it.
    pointer.InjectMove({150.01f, 300});
    Frame();
    Frame();
    pointer.InjectRelease({200, 300});
    Frame();
    Frame();
    // Drag deltas are fractions of the 1000 by 2000 screen: 50/1000 = 0.05 and 200/2000 = 0.1. The
    // jump to x = 200 on release shows up in the finish alone.
    EXPECT_THAT(events, ElementsAre("begin(100, 100)", "drag(0.05, 0.1) at (150, 300)", "finish(200, 300)"));
}

} // namespace
