/*
 * Checks which object receives a pointer press, release, click, enter or exit when buttons,
 * canvases, groups and scroll views overlap. Scenes are built under the fixture's canvas, input is
 * injected and then processed by RunPointer or Tap, and the result is read from click counters or
 * from a log of events. The table tests cover taps between two buttons, canvas sorting and canvas
 * groups; the others look at stacking within a canvas, popups, event order, and presses that end
 * in a drag or lose their target.
 */
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIImage.h"
#include "tests/support/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pr {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes every pointer event it gets as "tag.Event".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    // Keeps a reference to the log, which therefore has to exist for as long as events can arrive.
    // Recorders that share one log show the order of events across objects.
    PointerRecorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("Exit"); }

private:
    void Note(const char* what) { _log.push_back(_tag + "." + what); }
    std::vector<std::string>& _log;
    std::string _tag;
};

class PointerEventSystemTest : public test::UIFixture {
protected:
    /// A button with an image at `rect` that counts its clicks.
    Button& MakeButton(const std::string& name, Transform& parent, const Rect& rect, int& clicks) {
        RectTransform& made = MakeRect(name, parent, rect);
        // The image gives the button something the pointer can hit.
        made.GetGameObject().AddComponent<UIImage>();
        Button& button = made.GetGameObject().AddComponent<Button>();
        // Counts through a reference, so the caller's counter must still exist whenever the button
        // is clicked.
        button.OnClick().Connect([&clicks] { ++clicks; });
        return button;
    }
    Canvas& canvas = MakeCanvas("canvas");
    Transform& root = canvas.GetTransform();
};

// clicksA and clicksB are the click counts expected after one press and one release.
struct TapCase {
    const char* name;
    Vector2 press, release;
    int clicksA, clicksB;
};

// A spans x 50..150, B spans x 200..300, both y 50..100.
const TapCase kTapCases[] = {
    {"press_and_release_on_A", {100, 75}, {100, 75}, 1, 0},
    {"release_moved_within_A", {60, 60}, {140, 90}, 1, 0},
    {"press_on_A_release_on_B", {100, 75}, {250, 75}, 0, 0},
    {"press_on_B_release_on_A", {250, 75}, {100, 75}, 0, 0},
    {"press_on_A_release_outside", {100, 75}, {100, 200}, 0, 0},
    {"press_outside_release_on_A", {100, 200}, {100, 75}, 0, 0},
    {"press_and_release_on_B", {250, 75}, {250, 75}, 0, 1},
};

class PointerTaps : public PointerEventSystemTest, public ::testing::WithParamInterface<TapCase> {};

// No move is injected between press and release, so the release position alone has to decide
// whether the button is still under the pointer. Going from (100, 75) to (250, 75) starts on A and
// ends on B, and neither may count a click. In release_moved_within_A the pointer travels from
// (60, 60) to (140, 90) but stays on A, which still clicks.
TEST_P(PointerTaps, ClickOnlyWhenPressAndReleaseLandOnTheSameButton) {
    int clicksA = 0, clicksB = 0;
    MakeButton("A", root, {50, 50, 100, 50}, clicksA);
    MakeButton("B", root, {200, 50, 100, 50}, clicksB);
    Pointer().InjectPress(GetParam().press);
    Pointer().InjectRelease(GetParam().release);
    RunPointer();
    EXPECT_EQ(clicksA, GetParam().clicksA);
    EXPECT_EQ(clicksB, GetParam().clicksB);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerTaps, ::testing::ValuesIn(kTapCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StackingCase {
    const char* name;
    int firstCanvasOrder, secondCanvasOrder;
    /// Which of the two buttons (0 = in the first canvas made, 1 = in the second) takes the tap.
    int winner;
};

const StackingCase kStackingCases[] = {
    {"higher_order_made_first", 5, 0, 0},
    {"higher_order_made_second", 0, 5, 1},
    {"equal_orders_later_canvas_on_top", 3, 3, 1},
    {"negative_order_below", -1, 0, 1},
};

class PointerStacking : public PointerEventSystemTest, public ::testing::WithParamInterface<StackingCase> {};

TEST_P(PointerStacking, TopMostCanvasBySortingOrderTakesTheTap) {
    int clicks[2] = {0, 0};
    // The fixture's canvas exists before the second one is made, so it is the first canvas in
    // every case. Its order is changed afterwards, which shows that a later change counts too.
    canvas.SetSortingOrder(GetParam().firstCanvasOrder);
    Canvas& second = MakeCanvas("second", GetParam().secondCanvasOrder);
    // Both buttons cover the same square, so nothing but the canvas decides who gets the tap.
    MakeButton("first button", root, {50, 50, 100, 100}, clicks[0]);
    MakeButton("second button", second.GetTransform(), {50, 50, 100, 100}, clicks[1]);
    Tap({100, 100});
    EXPECT_EQ(clicks[GetParam().winner], 1);
    // 1 - winner turns 0 into 1 and 1 into 0, giving the other button, which must not get the tap
    // as well.
    EXPECT_EQ(clicks[1 - GetParam().winner], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerStacking, ::testing::ValuesIn(kStackingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventSystemTest, WithinACanvasLaterSiblingsAndChildrenAreOnTop) {
    int under = 0, over = 0, child = 0;
    Button& lower = MakeButton("lower", root, {0, 0, 200, 200}, under);
    MakeButton("upper", root, {100, 100, 200, 200}, over);
    MakeButton("child of lower", lower.GetTransform(), {0, 0, 50, 50}, child);
    // (150, 150) lies in the overlap of lower and upper, (25, 25) on the child, and (75, 75) on
    // lower alone. The single click on lower comes from the last one: a click the child takes is
    // not passed on to its parent button.
    Tap({150, 150});
    Tap({25, 25});
    Tap({75, 75});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(child, 1);
    EXPECT_EQ(under, 1);
    // Sibling order is what stacks the two, so moving lower to the end puts it above upper, and
    // the same point now hits it.
    lower.GetTransform().SetAsLastSibling();
    Tap({150, 150});
    EXPECT_EQ(under, 2);
}

TEST_F(PointerEventSystemTest, APopupBlockerTakesTapsMeantForWhatLiesUnderIt) {
    int clicks = 0;
    MakeButton("button", root, {50, 50, 100, 100}, clicks);
    RectTransform& popup = MakeRect("popup", root, {0, 0, 0, 0});
    popup.Stretch();
    // An image without any handler is enough to stop the tap.
    popup.GetGameObject().AddComponent<UIImage>().SetColor({0, 0, 0, 0.5f});
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);
    // The raycast returns the topmost object hit, the popup, although it does nothing with a
    // click.
    EXPECT_EQ(Interface().Raycast({100, 100}), &popup.GetGameObject());
    EXPECT_TRUE(Interface().IsPointerOverUI()) << "the board under it is told to ignore the tap";

    popup.GetGameObject().SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // Outside the button's 50..150 and with the popup hidden, so no image is hit; the bare canvas
    // does not count as UI.
    Tap({300, 250});
    EXPECT_FALSE(Interface().IsPointerOverUI());
}

// groupOnCover chooses which object gets the canvas group. The two flags are then set on that
// group.
struct GroupCase {
    const char* name;
    bool groupOnCover;
    bool interactable, blocksRaycasts;
    int expectedClicks;
};

// A transparent cover lies over the button; a canvas group sits either on the cover or on the button.
const GroupCase kGroupCases[] = {
    {"cover_blocks", true, true, true, 0},
    {"cover_lets_hits_through", true, true, false, 1},
    {"button_group_not_interactable", false, false, true, 0},
    {"button_group_letting_hits_through_makes_it_unreachable", false, true, false, 0},
};

class PointerCanvasGroups : public PointerEventSystemTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(PointerCanvasGroups, GroupsGateHitsAndInteraction) {
    const GroupCase& c = GetParam();
    int clicks = 0;
    Button& button = MakeButton("button", root, {50, 50, 100, 100}, clicks);
    RectTransform& cover = MakeRect("cover", root, {0, 0, 200, 200});
    if (c.groupOnCover) {
        // Fully transparent, yet it still blocks: cover_blocks expects no click. What lets a tap
        // through is the group's flag, not the colour.
        cover.GetGameObject().AddComponent<UIImage>().SetColor(Color::Clear());
        CanvasGroup& group = cover.GetGameObject().AddComponent<CanvasGroup>();
        // interactable is not applied in this branch; both cover cases have it true.
        group.SetBlocksRaycasts(c.blocksRaycasts);
    } else {
        // Hidden so that it cannot take the tap itself and hide the effect of the button's group.
        cover.GetGameObject().SetActive(false);
        RectTransform& holder = MakeRect("holder", root, {0, 0, 400, 300});
        button.GetTransform().SetParent(&holder, true);
        // The group sits on a new parent and not on the button, so the flags have to work on
        // descendants. Either flag set to false is enough to prevent the click.
        CanvasGroup& outer = holder.GetGameObject().AddComponent<CanvasGroup>();
        outer.SetInteractable(c.interactable);
        outer.SetBlocksRaycasts(c.blocksRaycasts);
    }
    Tap({100, 100});
    EXPECT_EQ(clicks, c.expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerCanvasGroups, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerEventSystemTest, ANotInteractableButtonOrANonTargetCoverBehaveAsExpected) {
    int clicks = 0;
    Button& button = MakeButton("button", root, {50, 50, 100, 100}, clicks);
    RectTransform& label = MakeRect("label", button.GetTransform(), {10, 10, 80, 30});
    label.GetGameObject().AddComponent<UIImage>();
    // Made after the button and so above it, covering the tap point as well. Without
    // SetRaycastTarget(false) it would take the hit.
    RectTransform& glow = MakeRect("glow", root, {0, 0, 200, 200});
    glow.GetGameObject().AddComponent<UIImage>().SetRaycastTarget(false);

    // The label spans x 60..140 and y 60..90, so its centre is (100, 75), inside the button.
    Tap(CenterOf(label));
    EXPECT_EQ(clicks, 1) << "a hit on the label reaches the button; the glow takes no hits";
    button.SetInteractable(false);
    Tap(CenterOf(label));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventSystemTest, EnterExitDownUpAndClickArriveInOrder) {
    std::vector<std::string> log;
    RectTransform& outer = MakeRect("outer", root, {0, 0, 200, 200});
    outer.GetGameObject().AddComponent<UIImage>();
    outer.GetGameObject().AddComponent<PointerRecorder>(log, "outer");
    RectTransform& inner = MakeRect("inner", outer, {50, 50, 50, 50});
    inner.GetGameObject().AddComponent<UIImage>();
    inner.GetGameObject().AddComponent<PointerRecorder>(log, "inner");

    Pointer().InjectMove({10, 10});
    RunPointer();
    EXPECT_THAT(log, ElementsAre("outer.Enter"));
    log.clear();
    Pointer().InjectMove({75, 75});
    Pointer().InjectPress({75, 75});
    Pointer().InjectRelease({75, 75});
    RunPointer();
    // The pointer moves into a child of outer, so outer gets no Exit. Down, Up and Click go to
    // inner alone, although outer has handlers for them too.
    EXPECT_THAT(log, ElementsAre("inner.Enter", "inner.Down", "inner.Up", "inner.Click"));
    log.clear();
    Pointer().InjectMove({300, 250});
    RunPointer();
    // On leaving both at once, the child is told before its parent.
    EXPECT_THAT(log, ElementsAre("inner.Exit", "outer.Exit"));
}

TEST_F(PointerEventSystemTest, ReleaseGoesToThePressedObjectEvenWhenItWasLeft) {
    std::vector<std::string> log;
    RectTransform& target = MakeRect("target", root, {0, 0, 100, 100});
    target.GetGameObject().AddComponent<UIImage>();
    target.GetGameObject().AddComponent<PointerRecorder>(log, "target");
    Pointer().InjectPress({50, 50});
    Pointer().InjectMove({300, 250});
    Pointer().InjectRelease({300, 250});
    RunPointer();
    // The press comes without a move before it, and Enter still arrives ahead of Down. Up follows
    // the object that was pressed even after its Exit, but there is no Click, as the release
    // landed elsewhere.
    EXPECT_THAT(log, ElementsAre("target.Enter", "target.Down", "target.Exit", "target.Up"));
}

TEST_F(PointerEventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonInIt) {
    int clicks = 0;
    RectTransform& view = MakeRect("view", root, {0, 0, 200, 200});
    view.GetGameObject().AddComponent<UIImage>();
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // The top edge is at -400 + 600 = 200, level with the view's top. The item at 400 within the
    // content therefore covers y 0..100 of the view, under the first press at (100, 50).
    RectTransform& content = MakeRect("content", view, {0, -400, 200, 600});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    MakeButton("item", content, {0, 400, 200, 100}, clicks);
    // Remembered so that the check below measures the movement, whatever the starting value is.
    Vector2 before = content.AnchoredPosition();

    Pointer().InjectPress({100, 50});
    Pointer().InjectMove({100, 60});
    Pointer().InjectMove({100, 90});
    Pointer().InjectRelease({100, 90});
    RunPointer();
    EXPECT_EQ(clicks, 0);
    // The full way from the press, 90 - 50 = 40, including the part before the drag was
    // recognised.
    EXPECT_NEAR(content.AnchoredPosition().y - before.y, 40, 1e-3f);

    // After scrolling by 40 the item covers y 40..140, so this press is on it again. A move of 5
    // is too short to start a drag.
    Pointer().InjectPress({100, 100});
    Pointer().InjectMove({100, 105});
    Pointer().InjectRelease({100, 105});
    RunPointer();
    EXPECT_EQ(clicks, 1) << "a move under the drag threshold still clicks";
}

TEST_F(PointerEventSystemTest, AHiddenPressTargetGetsNoRelease) {
    std::vector<std::string> log;
    RectTransform& target = MakeRect("target", root, {0, 0, 100, 100});
    target.GetGameObject().AddComponent<UIImage>();
    target.GetGameObject().AddComponent<PointerRecorder>(log, "target");
    Pointer().InjectPress({50, 50});
    // Processed before the object is hidden, so that there is a press target to lose.
    RunPointer();
    target.GetGameObject().SetActive(false);
    Pointer().InjectRelease({50, 50});
    RunPointer();
    // Hiding the target drops the press quietly: neither Up nor Click follows, and no Exit either.
    EXPECT_THAT(log, ElementsAre("target.Enter", "target.Down"));
    EXPECT_EQ(Interface().Pointer().PressTarget(), nullptr);
}

} // namespace
} // namespace pr
