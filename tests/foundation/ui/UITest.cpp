/*
 * Drives the UI manager by opening and closing panels by id, and checks what is visible, which
 * events are raised and in what order the panels are called. A test first makes its panels, then
 * starts the manager with them, and only then opens anything. The fixture shares three records:
 * `log` holds the calls the panels received, `events` what the manager raised, and `objects` the
 * scene object behind each id. Starting the manager already opens the initial screen, so tests
 * that compare the whole log clear it beforehand.
 */
#include "foundation/ui/UI.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "tests/foundation/ui/UITestPanels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class UITest : public UIManagerFixture {
protected:
    // Events are recorded only once the manager has started, and the log is cleared last, so the
    // opening of MainScreen leaves no trace in either and a test sees just what it causes itself.
    UI& StartWithScreens(int maxCountHistory = 2) {
        for (const char* id : {"MainScreen", "LoadingScreen", "GameScreen", "StoreScreen"})
            MakeScreen(id);
        MakePopup("SettingsPopup");
        MakePopup("StorePopup");
        UI& ui = StartManager("MainScreen", maxCountHistory);
        RecordEvents(ui);
        log.clear();
        return ui;
    }
};

TEST_F(UITest, InitialisingOpensTheInitialScreenAndLeavesPopupsAlone) {
    UI& ui = StartWithScreens();
    EXPECT_EQ(UI::Instance(), &ui);
    EXPECT_EQ(ui.CurrentScreenId(), "MainScreen");
    EXPECT_TRUE(IsShown("MainScreen"));
    EXPECT_FALSE(IsShown("LoadingScreen"));
    EXPECT_FALSE(IsShown("SettingsPopup"));
    EXPECT_THAT(ui.History(), ElementsAre("MainScreen"));
    // The previous screen is the oldest id in the history, so with a single entry it is the
    // current screen itself.
    EXPECT_EQ(ui.GetPreviousScreenId(), "MainScreen");
}

// `opened` lists what is opened after MainScreen, which the start has already put in the history;
// `expectedHistory` runs from oldest to newest.
struct HistoryCase {
    const char* name;
    int bound;
    std::vector<std::string> opened;
    std::vector<std::string> expectedHistory;
};

// With bound 2 the history goes from [Main] to [Main, Loading] to [Loading, Game], so the initial
// screen drops out at the second opening. The last row shows that opening the top screen again
// adds its id a second time.
const HistoryCase kHistoryCases[] = {
    {"default_bound_keeps_two", 2, {"LoadingScreen", "GameScreen"}, {"LoadingScreen", "GameScreen"}},
    {"bound_three",
     3,
     {"LoadingScreen", "GameScreen", "StoreScreen"},
     {"LoadingScreen", "GameScreen", "StoreScreen"}},
    {"bound_one", 1, {"LoadingScreen", "GameScreen"}, {"GameScreen"}},
    {"reopening_counts_again", 2, {"GameScreen", "GameScreen"}, {"GameScreen", "GameScreen"}},
};

// The parameter comes through WithParamInterface because TestWithParam would bring in a second
// testing::Test base beside the one UITest has.
class UIHistory : public UITest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(UIHistory, KeepsTheLastIdsUpToItsBound) {
    UI& ui = StartWithScreens(GetParam().bound);
    for (const std::string& id : GetParam().opened)
        ui.OpenScreen(id, {});
    EXPECT_THAT(ui.History(), ElementsAreArray(GetParam().expectedHistory));
    // Previous means the oldest id kept, not the last but one: with bound 3 and Loading, Game and
    // Store opened, it is LoadingScreen.
    EXPECT_EQ(ui.GetPreviousScreenId(), GetParam().expectedHistory.front());
    EXPECT_EQ(ui.CurrentScreenId(), GetParam().opened.back());
}

// The row names become test names, which GoogleTest limits to letters, digits and underscores and
// requires to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, UIHistory, ::testing::ValuesIn(kHistoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, OpeningAScreenHidesTheTopAndOpeningADeeperOnePopsDownToIt) {
    UI& ui = StartWithScreens();
    ui.OpenScreen("LoadingScreen", {});
    ui.OpenScreen("GameScreen", {});
    EXPECT_FALSE(IsShown("MainScreen"));
    EXPECT_FALSE(IsShown("LoadingScreen"));
    EXPECT_TRUE(IsShown("GameScreen")) << "shown already when the event is raised";
    EXPECT_THAT(events, ElementsAre("Screen:LoadingScreen", "Screen:GameScreen"));

    // MainScreen still lies at the bottom of the stack, so opening it pops GameScreen and
    // LoadingScreen instead of adding a second MainScreen on top.
    ui.OpenScreen("MainScreen", {});
    EXPECT_TRUE(IsShown("MainScreen"));
    EXPECT_FALSE(IsShown("GameScreen"));
    EXPECT_EQ(ui.CurrentScreenId(), "MainScreen");
    events.clear();
    ui.ScreenBack();
    EXPECT_THAT(events, IsEmpty()) << "the screens above MainScreen were popped";
    EXPECT_EQ(ui.CurrentScreenId(), "MainScreen");
}

TEST_F(UITest, ScreenBackReopensTheScreenBelowWithTheDataItHad) {
    UI& ui = StartWithScreens();
    ui.OpenScreen("LoadingScreen", TestContext{7});
    ui.OpenScreen("GameScreen", {});
    auto* loading = objects["LoadingScreen"]->GetComponent<PanelRecorder>();
    log.clear();
    ui.ScreenBack();
    EXPECT_EQ(ui.CurrentScreenId(), "LoadingScreen");
    EXPECT_TRUE(IsShown("LoadingScreen"));
    EXPECT_FALSE(IsShown("GameScreen"));
    // The 7 dates from the first opening. Going back only enables the object again, so the
    // recorder still holds its last value.
    EXPECT_EQ(loading->LastValue(), 7);
    EXPECT_THAT(log, ElementsAre("GameScreen.OnDisable", "LoadingScreen.OnEnable")) << "no new data";
    // Going back updates the history too; otherwise its newest entry would still be GameScreen.
    EXPECT_EQ(ui.History().back(), "LoadingScreen");
}

TEST_F(UITest, ReopeningTheTopScreenKeepsItShownTakesTheNewDataAndRestartsTheFade) {
    // The panel is made by hand because its canvas group has to be in place before the manager
    // starts and opens the screen.
    UIScreen& main = MakeScreen("MainScreen");
    pr::CanvasGroup& group = objects["MainScreen"]->AddComponent<pr::CanvasGroup>();
    main.SetCanvasGroup(&group);
    UI& ui = StartManager("MainScreen");
    RecordEvents(ui);
    // The opening at the start fades in as well. Letting it finish makes the drop to 0 below the
    // work of the reopening alone.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    log.clear();
    ui.OpenScreen("MainScreen", TestContext{3});
    EXPECT_THAT(log, ElementsAre("MainScreen.SetData(3)")) << "never hidden, so never disabled";
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // A quarter of a second in, the fade must be under way but not done. The wide limits leave
    // room for the shape of the curve and the length of a frame.
    RunSeconds(0.25);
    EXPECT_GT(group.Alpha(), 0.2f);
    EXPECT_LT(group.Alpha(), 0.9f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_THAT(events, ElementsAre("Screen:MainScreen"));
}

TEST_F(UITest, AFoundPanelTakesItsDataBeforeItIsEnabledAndACreatedOneAfter) {
    MakeScreen("MainScreen");
    MakeScreen("LoadingScreen");
    RegisterScreenTemplate("WinScreenTemplate", "WinScreen", false);
    UI& ui = StartManager("MainScreen", 2, {{"WinScreen", "WinScreenTemplate"}});
    log.clear();
    ui.OpenScreen("LoadingScreen", TestContext{1});
    EXPECT_THAT(log,
                ElementsAre("MainScreen.OnDisable", "LoadingScreen.SetData(1)", "LoadingScreen.OnEnable"));
    log.clear();
    // The template's maker leaves its root active, so the new copy is enabled as it is made,
    // before the manager can hand it data. LoadingScreen was waiting inactive and could take its
    // data first.
    ui.OpenScreen("WinScreen", TestContext{2});
    EXPECT_THAT(log, ElementsAre("LoadingScreen.OnDisable", "WinScreen.OnEnable", "WinScreen.SetData(2)"));
    EXPECT_EQ(objects["WinScreen"]->GetTransform().Parent(), &canvas.GetTransform());
    log.clear();
    // An empty std::any is not passed on at all, which is why MainScreen logs no SetData here.
    ui.OpenScreen("MainScreen", {});
    ui.OpenScreen("WinScreen", std::string("not a context"));
    EXPECT_THAT(log, ElementsAre("WinScreen.OnDisable", "MainScreen.OnEnable", "MainScreen.OnDisable",
                                 "WinScreen.SetData(ignored)", "WinScreen.OnEnable"))
        << "the second time it is found in the cache; another type of data is ignored by it";
}

TEST_F(UITest, AnIdThatOpensNothingKeepsTheCurrentScreenShownAndSaysSo) {
    UI& ui = StartWithScreens();
    ui.OpenScreen("GameScreen", {});
    pr::LogCapture capture;
    // Nothing is hidden or added to the history for an id without a panel, yet the event still
    // carries that id. A listener therefore cannot take the id it receives for the current screen.
    ui.OpenScreen("NoSuchScreen", TestContext{1});
    EXPECT_EQ(ui.CurrentScreenId(), "GameScreen");
    EXPECT_TRUE(IsShown("GameScreen"));
    EXPECT_THAT(ui.History(), ElementsAre("MainScreen", "GameScreen"));
    EXPECT_THAT(events, ElementsAre("Screen:GameScreen", "Screen:NoSuchScreen"))
        << "listeners still hear of it";
    EXPECT_TRUE(capture.Contains("\"NoSuchScreen\"", pr::LogLevel::Error));
}

TEST_F(UITest, ADestroyableScreenGoesOnceHiddenAndComesBackFromItsTemplate) {
    MakeScreen("MainScreen");
    RegisterScreenTemplate("WinScreenTemplate", "WinScreen", true);
    UI& ui = StartManager("MainScreen", 2, {{"WinScreen", "WinScreenTemplate"}});
    ui.OpenScreen("WinScreen", TestContext{1});
    // The reference does not keep the object alive: it turns false once the object is destroyed,
    // while its identity can still be compared with that of the next copy.
    pr::Ref<pr::GameObject> first = objects["WinScreen"];
    ui.OpenScreen("MainScreen", {});
    EXPECT_THAT(log, ::testing::Contains("Destroy").Times(0)) << "destroyed only after its hiding ends";
    RunFrames(2);
    EXPECT_THAT(log, ::testing::Contains("Destroy"));
    EXPECT_FALSE(first) << "its object is gone";
    ui.OpenScreen("WinScreen", TestContext{2});
    ASSERT_TRUE(objects["WinScreen"]);
    EXPECT_NE(objects["WinScreen"].Identity(), first.Identity()) << "a new copy";
    EXPECT_TRUE(IsShown("WinScreen"));
    EXPECT_EQ(objects["WinScreen"]->GetComponent<PanelRecorder>()->LastValue(), 2);
}

TEST_F(UITest, ADestroyedScreenWithoutTemplateOpensNothingAndHidesNothing) {
    MakeScreen("MainScreen");
    RegisterScreenTemplate("WinScreenTemplate", "WinScreen", true);
    UI& ui = StartManager("MainScreen", 2, {{"WinScreen", "WinScreenTemplate"}});
    ui.OpenScreen("WinScreen", {});
    ui.OpenScreen("MainScreen", {});
    RunFrames(2);
    // By now the first copy is destroyed, so without templates the manager can neither find
    // WinScreen nor make it again.
    ui.SetPanelTemplates({});
    pr::LogCapture capture;
    ui.OpenScreen("WinScreen", {});
    EXPECT_EQ(ui.CurrentScreenId(), "MainScreen");
    EXPECT_TRUE(IsShown("MainScreen"));
    EXPECT_TRUE(capture.Contains("\"WinScreen\"", pr::LogLevel::Error));
}

TEST_F(UITest, PopupsOpenAndCloseByIdWithTheirEvents) {
    UI& ui = StartWithScreens();
    ui.OpenPopup("SettingsPopup", TestContext{4});
    ui.OpenPopup("SettingsPopup", TestContext{5});
    EXPECT_TRUE(IsShown("SettingsPopup"));
    EXPECT_EQ(objects["SettingsPopup"]->GetComponent<PanelRecorder>()->LastValue(), 5)
        << "the new data is taken";
    ui.OpenPopup("StorePopup", {});
    ui.ClosePopup("SettingsPopup");
    EXPECT_FALSE(IsShown("SettingsPopup"));
    EXPECT_TRUE(IsShown("StorePopup")) << "closing one leaves the other";
    // The popup is closed already but known, so its Closed event is raised a second time.
    // NoSuchPopup raises nothing, unlike an unknown screen id.
    ui.ClosePopup("SettingsPopup");
    ui.OpenPopup("NoSuchPopup", {});
    ui.ClosePopup("NoSuchPopup");
    EXPECT_THAT(events, ElementsAre("Opened:SettingsPopup", "Opened:SettingsPopup", "Opened:StorePopup",
                                    "Closed:SettingsPopup", "Closed:SettingsPopup"));
    EXPECT_EQ(ui.CurrentScreenId(), "MainScreen") << "popups leave the screens alone";
}

TEST_F(UITest, AHandlerMayOpenAnotherPanelFromInsideAnEvent) {
    UI& ui = StartWithScreens();
    // This handler is added after the recording ones, so "Closed:SettingsPopup" is noted before
    // the screen it opens raises its own event.
    ui.OnPopupClosed.Add([&ui](const std::string& id) {
        if (id == "SettingsPopup") ui.OpenScreen("StoreScreen", {});
    });
    ui.OpenPopup("SettingsPopup", {});
    ui.ClosePopup("SettingsPopup");
    EXPECT_EQ(ui.CurrentScreenId(), "StoreScreen");
    EXPECT_THAT(events, ElementsAre("Opened:SettingsPopup", "Closed:SettingsPopup", "Screen:StoreScreen"));
}

TEST_F(UITest, ASecondManagerRemovesItselfAndTheFirstStays) {
    UI& first = StartWithScreens();
    pr::GameObject& other = pr::GameObject::CreateWith<pr::RectTransform>("second interface");
    {
        // Within the scope the manager does not wake yet, so the initial id is set by the time it
        // does.
        pr::ConstructionScope construction(Scenes().GetLifecycle());
        UI& second = other.AddComponent<UI>();
        second.SetInitScreenId("LoadingScreen");
    }
    // Taken before the frame runs, to show that the whole object goes and not just the component
    // on it.
    pr::Ref<pr::GameObject> secondObject(other);
    RunFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(UI::Instance(), &first);
    EXPECT_EQ(first.CurrentScreenId(), "MainScreen");
    EXPECT_FALSE(IsShown("LoadingScreen"));
}

} // namespace
