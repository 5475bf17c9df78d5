/*
 * Exercises the widgets that link buttons and content to popups, and one that adjusts a layout to
 * the screen shape. Most tests share a fixture with a main screen, two popups and a vibration
 * service that records what it is asked to play. They set the widgets up, start the manager, then
 * tap or call it directly and compare the event log, the popups shown and the content's active
 * flag. The bottom area cases need no manager and use a plain UI fixture with a given screen size
 * and inset.
 */
#include "foundation/app/ServiceLocator.h"
#include "foundation/ui/widgets/IVibrationsService.h"
#include "foundation/ui/widgets/UIButtonScalable.h"
#include "foundation/ui/widgets/UIWidgetBottomAreaModifier.h"
#include "foundation/ui/widgets/UIWidgetChangeContentOnPopupOpen.h"
#include "foundation/ui/widgets/UIWidgetClosePopup.h"
#include "foundation/ui/widgets/UIWidgetDelayedClickClosePopup.h"
#include "foundation/ui/widgets/UIWidgetDelayedClickOpenPopup.h"
#include "foundation/ui/widgets/UIWidgetOpenPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UIImage.h"
#include "tests/foundation/ui/UITestPanels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the place ids in call order, so a test can check both which vibrations were played and
// that there were no others.
class RecordingVibrations : public IVibrationsService {
public:
    void Play(const std::string& placeId) override { played.push_back(placeId); }
    std::vector<std::string> played;
};

class UIPopupWidgetsTest : public UIManagerFixture {
protected:
    UIPopupWidgetsTest() {
        MakeScreen("MainScreen");
        MakePopup("SettingsPopup");
        MakePopup("StorePopup");
        // The locator receives a pointer to a member of this fixture. The destructor body removes
        // it before the members are destroyed, so no dangling service is left for the next test.
        RegisterService<IVibrationsService>(&vibrations);
    }
    ~UIPopupWidgetsTest() override { UnRegisterService<IVibrationsService>(); }

    /// A button on the main screen at `rect`, with an image to take hits.
    template <class TButton> TButton& MakeButtonOf(const std::string& name, const pr::Rect& rect) {
        pr::GameObject& object = MakeRect(name, objects["MainScreen"]->GetTransform(), rect).GetGameObject();
        object.AddComponent<pr::UIImage>();
        // Added for both kinds of button; a scalable one is placed next to it on the same object.
        pr::Button& plain = object.AddComponent<pr::Button>();
        // For pr::Button itself the component just added is returned, as adding TButton would put
        // a second one on the object.
        if constexpr (std::is_same_v<TButton, pr::Button>)
            return plain;
        else
            return object.AddComponent<TButton>();
    }

    RecordingVibrations vibrations;
};

TEST_F(UIPopupWidgetsTest, PlainAndDelayedButtonsOpenAndClosePopupsByName) {
    // The four buttons stand side by side, 100 wide, so taps at x = 50, 150, 250 and 350 hit the
    // middle of one each.
    pr::Button& open = MakeButtonOf<pr::Button>("open", {0, 0, 100, 100});
    auto& openWidget = open.GetGameObject().AddComponent<UIWidgetOpenPopup>();
    openWidget.SetPopupName("SettingsPopup");
    openWidget.SetIsPlayVibration(true);
    openWidget.SetVibrationPlaceId("ClickedSettings");
    auto& closeButton = MakeButtonOf<UIButtonScalable>("close", {100, 0, 100, 100});
    auto& closeWidget = closeButton.GetGameObject().AddComponent<UIWidgetDelayedClickClosePopup>();
    closeWidget.SetPopupNameToClose("SettingsPopup");
    auto& storeButton = MakeButtonOf<UIButtonScalable>("store", {200, 0, 100, 100});
    storeButton.GetGameObject().AddComponent<UIWidgetDelayedClickOpenPopup>().SetPopupName("StorePopup");
    pr::Button& closeStore = MakeButtonOf<pr::Button>("close store", {300, 0, 100, 100});
    closeStore.GetGameObject().AddComponent<UIWidgetClosePopup>().SetPopupNameToClose("StorePopup");
    UI& ui = StartManager("MainScreen");
    RecordEvents(ui);

    Tap({50, 50});
    EXPECT_THAT(events, ElementsAre("Opened:SettingsPopup")) << "a plain button acts at once";
    // This button closes the popup through its delayed click, so right after the tap the popup is
    // still there, and 0.3 s later it is gone.
    Tap({150, 50});
    EXPECT_TRUE(IsShown("SettingsPopup")) << "a delayed button waits for its animation";
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("SettingsPopup"));
    Tap({250, 50});
    RunSeconds(0.3);
    EXPECT_TRUE(IsShown("StorePopup"));
    Tap({350, 50});
    EXPECT_FALSE(IsShown("StorePopup"));
    EXPECT_THAT(events, ElementsAre("Opened:SettingsPopup", "Closed:SettingsPopup", "Opened:StorePopup",
                                    "Closed:StorePopup"));
    // Only the first id was set in this test. Two popups were closed but one closing vibration is
    // expected, so the two closing widgets differ in their defaults; the delayed opener plays
    // nothing.
    EXPECT_THAT(vibrations.played, ElementsAre("ClickedSettings", "ClickedClosePopup"));
}

TEST_F(UIPopupWidgetsTest, AWidgetListensOnlyWhileEnabled) {
    pr::Button& open = MakeButtonOf<pr::Button>("open", {0, 0, 100, 100});
    auto& widget = open.GetGameObject().AddComponent<UIWidgetOpenPopup>();
    widget.SetPopupName("SettingsPopup");
    UI& ui = StartManager("MainScreen");
    RecordEvents(ui);
    // Switched off after the manager has started, so the widget must stop listening at runtime;
    // enabling it again must restore exactly one reaction per tap.
    widget.SetEnabled(false);
    Tap({50, 50});
    EXPECT_THAT(events, IsEmpty());
    widget.SetEnabled(true);
    Tap({50, 50});
    EXPECT_THAT(events, ElementsAre("Opened:SettingsPopup"));
    EXPECT_THAT(vibrations.played, IsEmpty()) << "vibration is off by default on this widget";
}

// One sequence of popup calls and whether the content should be visible after it. The cases rule
// out a plain counter: opening SettingsPopup twice and closing it once shows the content again,
// and closing StorePopup before it was opened must not cancel the later opening.
struct ContentCase {
    const char* name;
    /// "+Name" opens a popup, "-Name" closes it.
    std::vector<std::string> steps;
    bool expectedShown;
};

// The widget lists SettingsPopup and StorePopup.
const ContentCase kContentCases[] = {
    {"one_listed_open", {"+SettingsPopup"}, false},
    {"two_open_one_closed", {"+SettingsPopup", "+StorePopup", "-SettingsPopup"}, false},
    {"two_open_both_closed", {"+SettingsPopup", "+StorePopup", "-SettingsPopup", "-StorePopup"}, true},
    {"close_without_open", {"-StorePopup"}, true},
    {"close_without_open_then_open", {"-StorePopup", "+StorePopup"}, false},
    {"same_popup_opened_twice_closed_once", {"+SettingsPopup", "+SettingsPopup", "-SettingsPopup"}, true},
    {"unlisted_popup", {"+OtherPopup"}, true},
};

class UIWidgetChangeContent : public UIPopupWidgetsTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(UIWidgetChangeContent, HidesTheContentWhileAListedPopupIsOpen) {
    // Exists as a popup but is left out of the widget's list, so opening it must not hide the bar.
    MakePopup("OtherPopup");
    pr::GameObject& bar =
        MakeRect("bottom bar", objects["MainScreen"]->GetTransform(), {0, 0, 400, 50}).GetGameObject();
    // The widget sits on the screen, not on the bar it hides, so switching the bar off does not
    // switch off the widget that has to bring it back.
    auto& widget = objects["MainScreen"]->AddComponent<UIWidgetChangeContentOnPopupOpen>();
    widget.SetContentList({&bar});
    widget.SetPopupNameList({{"SettingsPopup"}, {"StorePopup"}});
    UI& ui = StartManager("MainScreen");
    RunFrames(1);
    for (const std::string& step : GetParam().steps) {
        // Steps must not be empty; the first character picks the action, with anything but '+'
        // meaning close, and the rest is the popup's name.
        if (step[0] == '+')
            ui.OpenPopup(step.substr(1), {});
        else
            ui.ClosePopup(step.substr(1));
    }
    EXPECT_EQ(bar.ActiveSelf(), GetParam().expectedShown);
    bool anyListedShown = IsShown("SettingsPopup") || IsShown("StorePopup");
    // Comparing two booleans for inequality states the rule without the table: with SettingsPopup
    // closed and StorePopup still open, anyListedShown is true and the bar must be inactive.
    EXPECT_NE(bar.ActiveSelf(), anyListedShown) << "the content shows exactly while no listed popup does";
}

INSTANTIATE_TEST_SUITE_P(Cases, UIWidgetChangeContent, ::testing::ValuesIn(kContentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIPopupWidgetsTest, ADisabledContentWidgetShowsItsContentAndStartsAfreshWhenEnabled) {
    pr::GameObject& bar =
        MakeRect("bottom bar", objects["MainScreen"]->GetTransform(), {0, 0, 400, 50}).GetGameObject();
    auto& widget = objects["MainScreen"]->AddComponent<UIWidgetChangeContentOnPopupOpen>();
    widget.SetContentList({&bar});
    widget.SetPopupNameList({{"SettingsPopup"}});
    UI& ui = StartManager("MainScreen");
    ui.OpenPopup("SettingsPopup", {});
    EXPECT_FALSE(bar.ActiveSelf());
    // Disabling gives the content back even though the popup is still open, and a further opening
    // is then ignored.
    widget.SetEnabled(false);
    EXPECT_TRUE(bar.ActiveSelf());
    ui.OpenPopup("SettingsPopup", {});
    EXPECT_TRUE(bar.ActiveSelf());

    // No popup event happens at this moment, so the widget must look at what is shown when it is
    // enabled rather than wait for the next opening.
    widget.SetEnabled(true);
    EXPECT_FALSE(bar.ActiveSelf()) << "enabled while a listed popup is shown";
    widget.SetEnabled(false);
    // Closed while the widget is not listening. If it kept its old record of SettingsPopup, the
    // bar would stay hidden after the next enable.
    ui.ClosePopup("SettingsPopup");
    widget.SetEnabled(true);
    EXPECT_TRUE(bar.ActiveSelf());
    ui.OpenPopup("SettingsPopup", {});
    ui.ClosePopup("SettingsPopup");
    EXPECT_TRUE(bar.ActiveSelf()) << "a close it did not hear leaves nothing behind";
}

struct BottomAreaCase {
    const char* name;
    pr::Vector2 screen;
    float bottomInset;
    pr::Vector2 expectedOffsetMin;
};

const BottomAreaCase kBottomAreaCases[] = {
    {"tall_screen_without_bottom_inset", {1080, 2340}, 0, {0, 110}},
    {"tall_screen_with_bottom_inset", {1080, 2340}, 60, {0, 0}},
    {"ordinary_screen", {1080, 1920}, 0, {0, 0}},
    {"just_above_the_edge_ratio", {1000, 1801}, 0, {0, 110}},
    {"at_the_edge_ratio", {1000, 1800}, 0, {0, 0}},
};

class UIWidgetBottomArea : public pr::test::UIFixture,
                           public ::testing::WithParamInterface<BottomAreaCase> {};

TEST_P(UIWidgetBottomArea, LiftsTheBottomOnTallScreensWhoseSafeAreaReachesTheBottom) {
    // The screen and its insets are in place before the area is created, so its components never
    // see other values.
    Interface().SetScreenSize(GetParam().screen);
    Interface().SetSafeAreaInsets({0, 0, 0, GetParam().bottomInset});
    pr::Canvas& canvas = MakeCanvas("canvas");
    pr::RectTransform& area = MakeRect("safe area", canvas.GetTransform(), {0, 0, 0, 0});
    area.Stretch();
    area.GetGameObject().AddComponent<pr::SafeArea>();
    area.GetGameObject().AddComponent<UIWidgetBottomAreaModifier>();
    RunFrames(2);
    EXPECT_NEAR(area.OffsetMin().x, GetParam().expectedOffsetMin.x, 1e-3f);
    EXPECT_NEAR(area.OffsetMin().y, GetParam().expectedOffsetMin.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UIWidgetBottomArea, ::testing::ValuesIn(kBottomAreaCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
