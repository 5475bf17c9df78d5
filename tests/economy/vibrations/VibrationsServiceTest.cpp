/*
 * Checks when a vibration reaches the haptics client and how the on/off setting is kept. Play
 * calls are judged by the patterns written to the haptics journal, not by the service's own state.
 * The setting is changed and asked for through messages, as a settings switch would do it, and the
 * fixture listens for the response during the whole test.
 */
#include "economy/vibrations/VibrationsService.h"

#include "foundation/messages/MessageExt.h"
#include "foundation/messages/MessageManager.h"
#include "platform/clients/common/Journal.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace economy_test {
namespace {

class VibrationsServiceTest : public EconomyFixture {
protected:
    // Registration spans the fixture's lifetime, so it also covers the restart inside a test. The
    // destructor has to undo it, because the listener captures this and the handler list outlives
    // the test.
    VibrationsServiceTest() { MessageManager<MessageResponseSettingsToggleValue>::Register(_listener); }
    ~VibrationsServiceTest() override {
        MessageManager<MessageResponseSettingsToggleValue>::UnRegister(_listener);
    }
    void SetUp() override { ASSERT_TRUE(StartEconomy()); }

    VibrationsService& Vibrations() { return Service<VibrationsService>(); }
    /// The patterns played so far, from the haptics journal.
    std::vector<std::string> Played() {
        std::vector<std::string> patterns;
        for (const std::string& line : haptics.GetJournal().Lines())
            patterns.push_back(nlohmann::json::parse(line)["args"]["pattern"]);
        return patterns;
    }
    static void FlipSwitch(bool isOn) {
        MessageSettingsToggleValueUpdated message;
        message.ToggleType = SettingsToggleType::Vibro;
        message.IsOn = isOn;
        MessageExt::DispatchMessage(message);
    }
    std::optional<bool> AskSwitch(SettingsToggleType type) {
        // Cleared first, so an empty result means that nobody answered this request and an earlier
        // answer cannot be taken for a new one.
        answer.reset();
        MessageRequestSettingsToggleValue request;
        request.ToggleType = type;
        MessageExt::DispatchMessage(request);
        // Can be read at once because the response is dispatched while the request is still being
        // handled.
        return answer;
    }

    std::optional<bool> answer;

private:
    Callback<void(MessageResponseSettingsToggleValue&)> _listener{
        [this](MessageResponseSettingsToggleValue& m) { answer = m.IsOn; }};
};

TEST_F(VibrationsServiceTest, EachTypeWaitsOutItsOwnCooldown) {
    Vibrations().Play("ClickedPause"); // Easy: 0.08 s
    RunSeconds(0.05);
    Vibrations().Play("ClickedPause");
    RunSeconds(0.04);
    Vibrations().Play("ClickedPause");
    // The second call comes after 0.05 s and is dropped. The third comes 0.09 s after the first,
    // past the 0.08 s cooldown, so two of three calls play.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Selection", "Selection"}));

    for (int frame = 0; frame < 3; ++frame) { // LightImpact: no cooldown
        Vibrations().Play(VibrationType::LightImpact);
        RunFrames(1);
    }
    Vibrations().Play(VibrationType::Complete);
    // If the cooldown belonged to the pattern instead of the type, this call would be dropped and
    // only one "Success" recorded.
    Vibrations().Play(VibrationType::ShortComplete); // the same pattern, its own cooldown
    EXPECT_EQ(Played(), (std::vector<std::string>{"Selection", "Selection", "LightImpact", "LightImpact",
                                                  "LightImpact", "Success", "Success"}));
}

TEST_F(VibrationsServiceTest, UnknownPlacesAndTheNoneTypePlayNothing) {
    Vibrations().Play("NoSuchPlace");
    Vibrations().Play(VibrationType::None);
    EXPECT_TRUE(Played().empty());
}

TEST_F(VibrationsServiceTest, TheWidgetsReachItThroughTheInterface) {
    PlayVibration("ClickedClosePopup");
    EXPECT_EQ(Played(), (std::vector<std::string>{"Selection"}));
}

TEST_F(VibrationsServiceTest, TheSwitchIsAnsweredKeptAndSurvivesARestart) {
    EXPECT_EQ(AskSwitch(SettingsToggleType::Vibro), std::optional<bool>(true));
    // The service answers only for its own switch and leaves requests for other types open.
    EXPECT_EQ(AskSwitch(SettingsToggleType::Sound), std::nullopt);
    FlipSwitch(false);
    Vibrations().Play(VibrationType::Attention);
    EXPECT_TRUE(Played().empty());
    // The setting is saved when the switch flips, before StopEconomy, so it does not depend on an
    // orderly shutdown.
    EXPECT_EQ(Stored("SaveDataVibrations"),
              R"({"VibrationsIsOn":{"Value":false},"Version":"1.0","SaveKey":"SaveDataVibrations"})");

    StopEconomy();
    ASSERT_TRUE(StartEconomy());
    EXPECT_EQ(AskSwitch(SettingsToggleType::Vibro), std::optional<bool>(false));
    FlipSwitch(true);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Success"})); // "ToggleVibration" once it is on
}

} // namespace
} // namespace economy_test
