/*
 * Drives toggles, sliders, scroll views and button tints with simulated pointer input and checks
 * the state the controls end in. A test builds its controls from rectangles and components under
 * the fixture's canvas, injects presses, moves and releases, and calls RunPointer before checking
 * their effect; Tap does this for a plain click. Listeners on the value signals collect changes in
 * vectors, so the tests also see how many notifications came and in what order. Slider presses run
 * from a table of cases, while the scroll tests share a view whose content is taller than the view
 * itself.
 */
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIImage.h"
#include "tests/support/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace pr {
namespace {

using ::testing::ElementsAre;

class ControlsTest : public test::UIFixture {
protected:
    // Has to stay above root: members are initialised in declaration order, and root's initialiser
    // uses canvas.
    Canvas& canvas = MakeCanvas("canvas");
    Transform& root = canvas.GetTransform();
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMarkOnlyWhileOn) {
    RectTransform& rect = MakeRect("toggle", root, {10, 10, 60, 60});
    rect.GetGameObject().AddComponent<UIImage>();
    Toggle& toggle = rect.GetGameObject().AddComponent<Toggle>();
    UIImage& check = MakeRect("check", rect, {10, 10, 40, 40}).GetGameObject().AddComponent<UIImage>();
    // The mark covers 20..60 on both axes and so lies over the tap point (40, 40). Taking it out
    // of hit testing leaves the toggle's own image as the target.
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged().Connect([&changes](bool on) { changes.push_back(on); });

    // The first tap turns the toggle off, so a new toggle starts out on.
    Tap({40, 40});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    Tap({40, 40});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetInteractable(false);
    Tap({40, 40});
    EXPECT_FALSE(toggle.IsOn());
    // Two entries for three taps and one silent set: neither SetIsOnWithoutNotify nor the tap on
    // the disabled toggle may add one.
    EXPECT_THAT(changes, ElementsAre(false, true));
}

struct SliderCase {
    const char* name;
    Slider::Direction direction;
    bool wholeNumbers;
    /// Where the press lands, as fractions of the 200 x 40 area from its lower-left corner.
    Vector2 pressFraction;
    float expectedValue;
};

// The range is 0..10.
const SliderCase kSliderCases[] = {
    {"left_to_right", Slider::Direction::LeftToRight, false, {0.25f, 0.5f}, 2.5f},
    {"right_to_left", Slider::Direction::RightToLeft, false, {0.25f, 0.5f}, 7.5f},
    {"bottom_to_top", Slider::Direction::BottomToTop, false, {0.9f, 0.75f}, 7.5f},
    {"top_to_bottom", Slider::Direction::TopToBottom, false, {0.9f, 0.75f}, 2.5f},
    {"whole_numbers_round", Slider::Direction::LeftToRight, true, {0.33f, 0.5f}, 3},
    {"past_the_end_clamps", Slider::Direction::LeftToRight, false, {0.999f, 0.5f}, 9.99f},
};

class SliderPointer : public ControlsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderPointer, PressSetsTheValueUnderThePointerAndMovesFillAndHandle) {
    const SliderCase& c = GetParam();
    RectTransform& rect = MakeRect("slider", root, {100, 100, 200, 40});
    rect.GetGameObject().AddComponent<UIImage>();
    Slider& slider = rect.GetGameObject().AddComponent<Slider>();
    RectTransform& area = MakeRect("area", rect, {0, 0, 0, 0});
    // Makes the area as large as the slider, 200 x 40, so the press fractions and the expected
    // fill length refer to the same rectangle.
    area.Stretch();
    RectTransform& fill = MakeRect("fill", area, {0, 0, 0, 0});
    RectTransform& handle = MakeRect("handle", area, {0, 0, 0, 0});
    slider.SetDirection(c.direction);
    slider.SetWholeNumbers(c.wholeNumbers);
    slider.SetRange(0, 10);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    // Connected after the setup calls, so the vector holds just what the tap causes.
    std::vector<float> changes;
    slider.OnValueChanged().Connect([&changes](float value) { changes.push_back(value); });

    // For left_to_right this is (100 + 200 * 0.25, 100 + 40 * 0.5) = (150, 120), a quarter of the
    // way along, hence 2.5 on a range of 0..10.
    Tap(Vector2{100, 100} + Vector2::Scale({200, 40}, c.pressFraction));
    EXPECT_NEAR(slider.Value(), c.expectedValue, 1e-3f);
    // An ASSERT, because the next line reads changes[0]. It also rules out a second notification
    // on release.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], c.expectedValue, 1e-3f);
    bool horizontal =
        c.direction == Slider::Direction::LeftToRight || c.direction == Slider::Direction::RightToLeft;
    bool reversed =
        c.direction == Slider::Direction::RightToLeft || c.direction == Slider::Direction::TopToBottom;
    float n = slider.NormalizedValue();
    float handleAt = horizontal ? handle.AnchorMin().x : handle.AnchorMin().y;
    // The handle is placed through its anchor. In right_to_left the value 7.5 gives n = 0.75 and
    // an anchor of 0.25, which is where the press landed. With whole numbers the handle follows
    // the rounded value, 0.3, and not the pointer at 0.33.
    EXPECT_NEAR(handleAt, reversed ? 1 - n : n, 1e-4f);
    float fillLength = horizontal ? fill.Size().x : fill.Size().y;
    // The fill grows along the slider's own axis: bottom_to_top has n = 0.75 and so a height of
    // 0.75 * 40 = 30.
    EXPECT_NEAR(fillLength, n * (horizontal ? 200 : 40), 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderPointer, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, SliderFollowsADragAndIgnoresThePointerWhenNotInteractable) {
    RectTransform& rect = MakeRect("slider", root, {100, 100, 200, 40});
    rect.GetGameObject().AddComponent<UIImage>();
    Slider& slider = rect.GetGameObject().AddComponent<Slider>();
    // Parented straight to the slider, with neither an area nor a handle, so a slider has to work
    // with the fill alone.
    RectTransform& fill = MakeRect("fill", rect, {0, 0, 0, 0});
    slider.SetFillRect(&fill);
    Pointer().InjectPress({150, 120});
    Pointer().InjectMove({200, 120});
    Pointer().InjectMove({250, 120});
    RunPointer();
    // No range is set, so this relies on the default of 0..1: (250 - 100) / 200 = 0.75.
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    Pointer().InjectRelease({250, 120});
    RunPointer();
    slider.SetInteractable(false);
    // Would give 0.1 if the disabled slider still took the press.
    Tap({120, 120});
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    // Setting from code still works while the slider is not interactable; -3 is clamped to the
    // lower end of the range.
    slider.SetValue(-3);
    EXPECT_EQ(slider.Value(), 0);
}

class ScrollRectTest : public ControlsTest {
protected:
    // The body may use the members declared further down, since they are all initialised before it
    // runs.
    ScrollRectTest() {
        view.GetGameObject().AddComponent<UIImage>();
        // Anchors and pivot sit at the view's top left, so an anchored position of 0 is the top.
        // The content is 600 high in a view of 200, which leaves 400 to scroll.
        content.SetPlacement({0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 600});
        scroll.SetContent(&content);
        scroll.SetHorizontal(false);
        scroll.OnValueChanged().Connect([this](Vector2 at) { positions.push_back(at); });
    }
    void Drag(Vector2 from, Vector2 to) {
        Pointer().InjectPress(from);
        Pointer().InjectMove(from + (to - from) * 0.5f);
        Pointer().InjectMove(to);
        Pointer().InjectRelease(to);
        RunPointer();
    }
    // The order of these three matters: scroll is added to view's object, and content is made as a
    // child of view.
    RectTransform& view = MakeRect("view", root, {50, 50, 100, 200});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect("content", view, {0, 0, 0, 0});
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsEnds) {
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4f) << "the content starts at its top";
    Drag({100, 100}, {100, 200});
    EXPECT_NEAR(content.AnchoredPosition().y, 100, 1e-3f);
    // 100 of the 400 are scrolled, and 1 stands for the top: 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 1e-4f);
    // Two drags of 180 from 100 would reach 460, past the limit of 400.
    Drag({100, 60}, {100, 240});
    Drag({100, 60}, {100, 240});
    EXPECT_NEAR(content.AnchoredPosition().y, 400, 1e-3f) << "stops where the bottom end shows";
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0, 1e-4f);
    Drag({120, 100}, {60, 100});
    EXPECT_NEAR(content.AnchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 0, 1e-4f);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSetAndAShortContentStaysAtTheTop) {
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content.AnchoredPosition().y, 200, 1e-3f);
    // Now shorter than the view's 200, so there is nothing to scroll, and even a request for the
    // bottom keeps the content at 0.
    content.SetSizeDelta({100, 150});
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3f);
    Drag({100, 100}, {100, 200});
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(ControlsTest, ColourTintFollowsHoverPressAndInteractable) {
    RectTransform& rect = MakeRect("button", root, {0, 0, 100, 100});
    UIImage& image = rect.GetGameObject().AddComponent<UIImage>();
    Button& button = rect.GetGameObject().AddComponent<Button>();
    // The button is given no colours of its own, so its tints are compared with those of a default
    // ColorBlock.
    ColorBlock colors;
    EXPECT_EQ(image.Tint(), colors.normal);
    Pointer().InjectMove({50, 50});
    RunPointer();
    EXPECT_EQ(image.Tint(), colors.highlighted);
    Pointer().InjectPress({50, 50});
    RunPointer();
    EXPECT_EQ(image.Tint(), colors.pressed);
    Pointer().InjectRelease({50, 50});
    RunPointer();
    // Back to highlighted and not to normal, because the pointer still rests on the button.
    EXPECT_EQ(image.Tint(), colors.highlighted);
    button.SetInteractable(false);
    // The disabled tint shows at once, without another RunPointer and although the pointer is
    // still over the button.
    EXPECT_EQ(image.Tint(), colors.disabled);
}

} // namespace
} // namespace pr
