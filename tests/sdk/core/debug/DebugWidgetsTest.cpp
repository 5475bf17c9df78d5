/*
 * Checks the small parts behind the debug panels: the log collector, status label, toggle, log
 * counters, text formats, console filters and the two action buttons. Formatting and filtering are
 * called as plain functions with tables of cases, while components are built on scene objects and
 * driven by frames, taps or directly emitted clicks. The collected log is static and shared
 * between tests, so it has to be cleared around those that read it.
 */
#include "sdk/core/debug/AvailabilityLabel.h"
#include "sdk/core/debug/ColorMarkup.h"
#include "sdk/core/debug/FpsCounter.h"
#include "sdk/core/debug/QuendelDebug.h"
#include "sdk/core/debug/ToggleButton.h"
#include "sdk/core/debug/game/CleanMemoryButton.h"
#include "sdk/core/debug/game/ConsoleLogPage.h"
#include "sdk/core/debug/game/FPSCounter.h"
#include "sdk/core/debug/game/ForceCrashButton.h"
#include "sdk/core/debug/game/LogNotification.h"
#include "sdk/core/debug/game/UsedMemory.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIImage.h"
#include "sdk/core/Quendel.h"
#include "tests/sdk/SdkFixture.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace quendel;

class DebugWidgetsTest : public sdk_test::SdkFixture {
protected:
    // The collected log is static and would carry over into the next test. Clearing it after the
    // base teardown also drops lines logged while the fixture shuts down.
    void TearDown() override {
        SdkFixture::TearDown();
        QuendelDebug::ClearLog();
    }
    // Makes a new canvas on every call, so a test should call it once and hang its objects under
    // that result.
    pr::RectTransform& Canvas() {
        return static_cast<pr::RectTransform&>(MakeCanvas("Canvas").GetGameObject().GetTransform());
    }
};

// The text and the entries hold the newest line first, while the signal raises lines in the order
// they were logged. Destroying the SDK root stops collection even though the collector itself sits
// on another object and is still alive.
TEST_F(DebugWidgetsTest, TheCollectorPutsEachLineInFrontUntilTheSdkEventsDispatcherGoes) {
    ASSERT_TRUE(StartSdk());
    // Drops whatever the start-up logged, so the exact comparisons below see just the two lines of
    // this test.
    QuendelDebug::ClearLog();
    pr::GameObject& holder = pr::GameObject::Create("Collector");
    holder.AddComponent<QuendelDebug>();
    std::vector<std::string> raised;
    // The connection lasts as long as this variable. The vector it writes to is declared earlier
    // and therefore destroyed later, so the callback cannot outlive it.
    pr::ScopedConnection following =
        QuendelDebug::OnLogMessage().Add([&](const std::string& line) { raised.push_back(line); });
    pr::Log::Info("first");
    pr::Log::Warning("second");
    RunFrames(1);
    EXPECT_EQ(QuendelDebug::Log(), "second\nfirst\n");
    EXPECT_EQ(raised, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(QuendelDebug::Entries().size(), 2u);
    EXPECT_EQ(QuendelDebug::Entries().front().level, pr::LogLevel::Warning);
    EXPECT_TRUE(Log().Contains("second", pr::LogLevel::Warning))
        << "the lines still reach the log's own sink";

    Quendel::Instance()->GetGameObject().Destroy();
    RunFrames(1);
    pr::Log::Info("after the root");
    RunFrames(1);
    EXPECT_EQ(QuendelDebug::Log().find("after the root"), std::string::npos);
}

TEST(QuendelDebugLength, TheLogIsCutToItsFirst5000BytesAndNeverInsideACharacter) {
    struct Case {
        std::string oldLine, newLine;
        size_t expected;
    };
    const std::string e = "\xc3\xa9"; // two bytes
    // Each collected line gains a line break, which counts towards the size. The first case is
    // 4994 + 1 + 3 + 1 = 4999 bytes. In the last, "ab" and its break take 3 bytes and the x's
    // 4996, so the two-byte character would straddle byte 5000; dropping it whole leaves 4999.
    const Case cases[] = {
        {std::string(4994, 'x'), "abc", 4999},    // below the bound: nothing is cut
        {std::string(4995, 'x'), "abc", 5000},    // exactly the bound
        {std::string(4996, 'x'), "abc", 5000},    // one over: cut to 5000
        {std::string(4996, 'x') + e, "ab", 4999}, // 5000 falls inside the last character: it goes whole
    };
    for (const Case& c : cases) {
        QuendelDebug::ClearLog();
        QuendelDebug::Collect(c.oldLine);
        QuendelDebug::Collect(c.newLine);
        EXPECT_EQ(QuendelDebug::Log().size(), c.expected) << c.oldLine.size() << " " << c.newLine;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // test for a prefix.
        EXPECT_EQ(QuendelDebug::Log().rfind(c.newLine + "\n", 0), 0u) << "the newest line comes first";
    }
    QuendelDebug::ClearLog();
}

// The image starts black and the text empty, so "unknown" on white proves the label draws itself
// even when it never asks. Once switched on it asks for the status on later frames, but writes to
// the view only when the answer differs from the last one.
TEST_F(DebugWidgetsTest, ALabelWithoutAutoUpdateShowsUnknownOnWhiteUntilItIsSwitchedOn) {
    pr::GameObject& object = pr::UIBuilder::CreateCentered("Label", Canvas(), {100, 30});
    pr::UIImage& image = pr::UIBuilder::AddImage(object, pr::Color::Black());
    pr::GameObject& textObject = pr::UIBuilder::CreateStretched("Text", object.GetTransform());
    pr::Text& text = pr::UIBuilder::AddText(textObject, "", 12, pr::Color::Black());
    auto& label =
        object.AddComponent<AvailabilityLabel>(pr::Ref<pr::UIImage>(image), pr::Ref<pr::Text>(text));
    bool available = true;
    int asked = 0;
    // Counts the call and then returns the current value of the local variable, so the test can
    // change the answer between frames.
    label.Initialize([&] { return ++asked, available; }, false);
    RunFrames(3);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(text.GetText(), "unknown");
    EXPECT_EQ(image.GetColor(), pr::Color(1, 1, 1));
    label.SetAutoUpdatingEnabled(true);
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "available");
    EXPECT_EQ(image.GetColor(), pr::Color(0, 1, 0));
    available = false;
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "not available");
    EXPECT_EQ(image.GetColor(), pr::Color(1, 0, 0));
    // The status stays false over the next frame, so this text survives; a label repainting every
    // frame would replace it with "not available".
    text.SetText("drawn over");
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "drawn over") << "an unchanged status does not refresh the view";
}

// The toggle starts enabled and green. The tap turns it off and is reported, setting false again
// is no change and stays silent, and setting true is reported, which leaves exactly false and true
// in the list.
TEST_F(DebugWidgetsTest, AToggleButtonFlipsOnClickAndRaisesOnlyRealChanges) {
    pr::GameObject& object = pr::UIBuilder::CreateCentered("Toggle", Canvas(), {80, 40});
    pr::UIImage& image = pr::UIBuilder::AddImage(object, pr::Color::Black());
    object.AddComponent<pr::Button>();
    auto& toggle = object.AddComponent<ToggleButton>();
    EXPECT_EQ(image.GetColor(), pr::Color(0, 1, 0));
    std::vector<bool> changes;
    pr::ScopedConnection c = toggle.OnIsEnabledChanged().Add([&](bool value) { changes.push_back(value); });
    Tap(CenterOf(static_cast<pr::RectTransform&>(object.GetTransform())));
    EXPECT_FALSE(toggle.IsEnabled());
    EXPECT_EQ(image.GetColor(), pr::Color(1, 0, 0));
    toggle.SetIsEnabled(false);
    toggle.SetIsEnabled(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// Exceptions count as errors, so one Error and one Exception give 2, while the Info line adds to
// neither count. Disabling stops the counting but keeps the totals, and a reset rewrites both
// texts at once, without waiting for a frame.
TEST_F(DebugWidgetsTest, LogCountsSeparateErrorsFromWarningsWhileEnabledAndReset) {
    pr::GameObject& object = pr::GameObject::Create("Counts");
    pr::GameObject& errorsObject = pr::GameObject::Create("Errors", &object.GetTransform());
    pr::Text& errors = errorsObject.AddComponent<pr::Text>();
    pr::Text& warnings = pr::GameObject::Create("Warnings", &object.GetTransform()).AddComponent<pr::Text>();
    auto& counts = object.AddComponent<DebugPanel::LogNotification>(pr::Ref<pr::Text>(errors),
                                                                    pr::Ref<pr::Text>(warnings));
    pr::Log::Error("e");
    pr::Log::Exception("x");
    pr::Log::Warning("w");
    pr::Log::Info("i");
    RunFrames(1);
    EXPECT_EQ(errors.GetText(), "2");
    EXPECT_EQ(warnings.GetText(), "1");
    object.SetActive(false);
    pr::Log::Error("not heard while disabled");
    object.SetActive(true);
    // The extra frame would bring in a line that had merely been delayed, so a count still at 2
    // shows the line was ignored.
    RunFrames(1);
    EXPECT_EQ(counts.Errors(), 2);
    counts.ResetLogCount();
    EXPECT_EQ(errors.GetText(), "0");
    EXPECT_EQ(warnings.GetText(), "0");
}

// Two counters with nearly the same name round differently. FPSCounter rounds to the nearest
// number, so 59.5 gives 60, and leaves the number out when it rounds to 0. FpsCounter drops the
// fraction: 1 / 0.021 is about 47.6 and gives 47.
TEST(DebugTexts, FrameRateAndMemoryTextsFollowTheirFormats) {
    DebugPanel::FPSCounter counter;
    struct RateCase {
        double rate;
        const char* text;
    };
    for (const RateCase& c : {RateCase{59.5, "FPS: 60"}, RateCase{30.49, "FPS: 30"}, RateCase{0.4, "FPS: "},
                              RateCase{0, "FPS: "}, RateCase{144, "FPS: 144"}})
        EXPECT_EQ(counter.TextFor(c.rate), c.text) << c.rate;

    // The two one-second frames must have left the window by the end. Five frames of 0.02 s give
    // 50; with all seven counted, the rate would be 7 / 2.1, or about 3.3.
    for (float frame : {1.0f, 1.0f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f})
        counter.AddFrame(frame);
    EXPECT_NEAR(counter.Rate(), 50.0, 1e-3) << "only the last five frames count";

    struct FpsCase {
        float frame;
        int fps;
    };
    // A frame time of 0 must give 0 instead of dividing by zero, and a two-second frame gives 0.5,
    // cut to 0.
    for (const FpsCase& c : {FpsCase{0.02f, 50}, FpsCase{0.021f, 47}, FpsCase{0, 0}, FpsCase{2, 0}})
        EXPECT_EQ(FpsCounter::FramesPerSecond(c.frame), c.fps) << c.frame;

    struct MemoryCase {
        uint64_t bytes;
        const char* text;
    };
    // Counts whole units of 1048576 bytes with the rest cut off: one byte short of the first unit
    // gives an empty text, and one byte short of six units still shows 5.
    for (const MemoryCase& c : {MemoryCase{1048575, ""}, MemoryCase{1048576, "<color=#FFFFFF>1</color>MB"},
                                MemoryCase{5 * 1048576 + 1048575, "<color=#FFFFFF>5</color>MB"}})
        EXPECT_EQ(DebugPanel::UsedMemory::TextFor(c.bytes), c.text) << c.bytes;
}

// Only complete tags are removed. An opening tag without its closing bracket stays as text, as
// does a lone "<", so ordinary messages with comparisons are not damaged.
TEST(DebugTexts, ColourMarkupIsLeftOutOfWhatIsShown) {
    struct Case {
        const char* marked;
        const char* plain;
    };
    for (const Case& c :
         {Case{"<color=#FF0000>red</color> and plain", "red and plain"},
          Case{"Quendel:I: <color=#00ff00>a</color><color=#0000ff>b</color>", "Quendel:I: ab"},
          Case{"a < b <color=broken", "a < b <color=broken"}, Case{"", ""}})
        EXPECT_EQ(ColorMarkup::Strip(c.marked), c.plain) << c.marked;
}

// Three sample lines are run against four pages. Warnings also takes the exception, Errors takes
// the exception alone, and Sdk and GameEvents split the lines by origin. The SDK line begins with
// colour markup, so its "Quendel:" prefix must be recognised even though it is not at the very
// start.
TEST(ConsoleLogPageFilter, EachPageTakesItsLines) {
    using Filter = DebugPanel::ConsoleLogPage::Filter;
    const EngineLogLine sdkInfo{pr::LogLevel::Info, "<color=#aabbcc>Quendel:I: started</color>"};
    const EngineLogLine gameWarning{pr::LogLevel::Warning, "level 3 has no timer"};
    const EngineLogLine gameException{pr::LogLevel::Exception, "boom"};
    struct Case {
        Filter filter;
        bool sdkInfo, gameWarning, gameException;
    };
    for (const Case& c :
         {Case{Filter::Warnings, false, true, true}, Case{Filter::Errors, false, false, true},
          Case{Filter::Sdk, true, false, false}, Case{Filter::GameEvents, false, true, true}}) {
        EXPECT_EQ(DebugPanel::ConsoleLogPage::Accepts(c.filter, sdkInfo), c.sdkInfo);
        EXPECT_EQ(DebugPanel::ConsoleLogPage::Accepts(c.filter, gameWarning), c.gameWarning);
        EXPECT_EQ(DebugPanel::ConsoleLogPage::Accepts(c.filter, gameException), c.gameException);
    }
}

} // namespace

namespace {

using namespace quendel;

// These tests emit the click signal directly, so the objects need a Button but no canvas, size or
// pointer. The Button is added before the component under test, which is put on the same object.
class DebugButtonsTest : public sdk_test::SdkFixture {
protected:
    pr::GameObject& ButtonObject(const char* name) {
        pr::GameObject& object = pr::GameObject::Create(name);
        object.AddComponent<pr::Button>();
        return object;
    }
};

// The click alone must not log the result; the message appears only after a frame has run. The
// amount freed varies, so just the start of the message is compared.
TEST_F(DebugButtonsTest, CleaningMemoryFinishesAtTheEndOfTheFrameAndSaysWhatItFreed) {
    pr::GameObject& object = ButtonObject("Clean");
    object.AddComponent<DebugPanel::CleanMemoryButton>();
    object.GetComponent<pr::Button>()->OnClick().Emit();
    EXPECT_FALSE(Log().Contains("Memory cleaned: "));
    RunFrames(1);
    EXPECT_TRUE(Log().Contains("Memory cleaned: "));
}

TEST_F(DebugButtonsTest, TheCrashButtonEndsTheProcessAsAFatalErrorDoes) {
    // In this style the child process runs the test again from its beginning instead of continuing
    // from a fork in the middle, which is the more dependable choice when other threads may be
    // running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(StartSdk());
    pr::GameObject& object = ButtonObject("Crash");
    object.AddComponent<DebugPanel::ForceCrashButton>();
    // The message goes to the test's log capture, not to standard error: the signal is what shows.
    EXPECT_EXIT(object.GetComponent<pr::Button>()->OnClick().Emit(), testing::KilledBySignal(SIGABRT), "");
}

} // namespace
