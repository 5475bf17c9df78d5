/*
 * Checks a countdown widget that asks a provider for the time left, formats it as text and hides
 * its content when there is nothing to count. A fake provider supplies the answer and counts the
 * questions, which exposes how often the widget updates. The widget's object starts inactive, so a
 * test picks the provider first and activation then starts the updates.
 */
#include "foundation/ui/widgets/UIWidgetExpireTimer.h"
#include "platform/scene/GameObject.h"
#include "tests/support/UIFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;

/// A provider whose answer the test sets, counting the questions.
class FakeProvider : public IExpireTimeProvider {
public:
    // With no value set it reports false and still writes 0, so the caller's variable is never
    // left unassigned.
    bool TryGetActiveExpireTime(pr::Ticks& durationUntilEnd) const override {
        ++asked;
        durationUntilEnd = left.value_or(pr::Ticks(0));
        return left.has_value();
    }
    std::optional<pr::Ticks> left;
    mutable int asked = 0;
};

// Hands the widget whatever provider the test has set, including null for the case without one.
class TestExpireTimer : public UIWidgetExpireTimer {
public:
    FakeProvider* provider = nullptr;

protected:
    IExpireTimeProvider* GetExpireTimeProvider() override { return provider; }
};

class UIWidgetExpireTimerTest : public pr::test::UIFixture {
protected:
    UIWidgetExpireTimerTest() {
        widget.SetContent(&content);
        widget.SetTextExpireIn(&text);
        widget.SetLocalizationConfig({"time_unit_days", "time_unit_hours", "time_unit_minutes"});
        Interface().GetLocalization().LoadFromJson(
            "en", R"({"time_unit_days": "d", "time_unit_hours": "h", "time_unit_minutes": "m"})",
            "test texts");
    }
    void Enable(FakeProvider* with) {
        // Must come before the activation, because the widget takes its provider and asks it for
        // the first time while being enabled.
        widget.provider = with;
        holder.SetActive(true);
    }

    pr::Canvas& canvas = MakeCanvas("canvas");
    // Created inactive, so adding the widget later does not start it before the constructor has
    // set its content, text and localization keys.
    pr::GameObject& holder = [this]() -> pr::GameObject& {
        pr::GameObject& object = MakeRect("timer", canvas.GetTransform(), {0, 0, 100, 40}).GetGameObject();
        object.SetActive(false);
        return object;
    }();
    pr::GameObject& content = MakeRect("content", holder.GetTransform(), {0, 0, 100, 40}).GetGameObject();
    pr::Text& text = content.AddComponent<pr::Text>();
    TestExpireTimer& widget = holder.AddComponent<TestExpireTimer>();
    FakeProvider provider;
};

TEST_F(UIWidgetExpireTimerTest, ShowsTheTimeLeftAtOnceAndFourTimesASecond) {
    provider.left = 5min + 3s;
    Enable(&provider);
    EXPECT_EQ(text.GetText(), "0:05:03") << "first step at once";
    EXPECT_TRUE(content.ActiveSelf());
    provider.left = 5min + 2s;
    RunSeconds(0.2);
    EXPECT_EQ(text.GetText(), "0:05:03");
    // This makes 0.3 s since the first step. Updates come every 0.25 s, so the new value was not
    // yet visible at 0.2 s but is now.
    RunSeconds(0.1);
    EXPECT_EQ(text.GetText(), "0:05:02");
    int before = provider.asked;
    // From 0.3 s to 1.3 s the steps fall at about 0.5, 0.75, 1.0 and 1.25 s, which gives the four
    // questions.
    RunSeconds(1.0);
    EXPECT_EQ(provider.asked - before, 4);
    provider.left.reset();
    RunSeconds(0.3);
    EXPECT_FALSE(content.ActiveSelf()) << "no timed state runs";
}

TEST_F(UIWidgetExpireTimerTest, TextForms) {
    struct Case {
        pr::Ticks left;
        bool withText;
        const char* expected;
    };
    // Without unit texts the form is h:mm:ss with whole days dropped, so 26 hours read 2:00:00,
    // and the sign is dropped too. With them the two largest units are shown, so 1 day 5 h 7 min
    // loses its minutes, and below an hour the form is mm:ss.
    const Case cases[] = {
        {5min + 3s, false, "0:05:03"},   {24h + 2h, false, "2:00:00"}, {-(5min + 3s), false, "0:05:03"},
        {24h + 5h + 7min, true, "1d5h"}, {2h + 3min, true, "2h3m"},    {4min + 9s, true, "04:09"},
    };
    Enable(&provider);
    for (const Case& c : cases) {
        provider.left = c.left;
        widget.SetIsTimerFormatWithText(c.withText);
        // Slightly more than one interval, so at least one update picks up both the new time and
        // the new format.
        RunSeconds(UIWidgetExpireTimer::UpdateIntervalInSec + 0.01);
        EXPECT_EQ(text.GetText(), std::string(c.expected));
    }
}

TEST_F(UIWidgetExpireTimerTest, WithoutAProviderTheContentStaysHiddenAndTheRoutineEndsWithTheObject) {
    Enable(nullptr);
    RunSeconds(0.5);
    EXPECT_FALSE(content.ActiveSelf());
    holder.SetActive(false);
    // Set while the object is inactive, so it must go unused until the next activation, which asks
    // it once without any frame being run.
    widget.provider = &provider;
    provider.left = 1min;
    RunSeconds(0.5);
    EXPECT_EQ(provider.asked, 0) << "asked nothing while disabled";
    holder.SetActive(true);
    EXPECT_EQ(provider.asked, 1) << "takes its provider again on enable";
    EXPECT_TRUE(content.ActiveSelf());
}

} // namespace
