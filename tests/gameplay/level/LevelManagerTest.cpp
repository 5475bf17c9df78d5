/*
 * Checks how the level controller decides between win and loss, and how pauses, bonus time,
 * boosters and touches affect it. The controller and its timer are real, while the field and the
 * boosters are fakes whose events and flags the tests set by hand. A ticker component passes frame
 * time to the level, and results reach the tests through the finish event, which appends them to a
 * shared list. Comparing that whole list also shows that a result came once and in the right
 * order.
 */
#include "gameplay/level/LevelManager.h"

#include "foundation/ui/UI.h"
#include "platform/log/LogCapture.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/level/LevelTestDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using level_road_tests::FakeBooster;
using level_road_tests::FakeGameField;
using level_road_tests::FakeLevelObjects;

using Outcome = std::pair<bool, std::string>;
const Outcome kLost{false, "OutOfTime"};
const Outcome kWon{true, ""};

/// Ticks a level every frame, as the game scene does while it is neither paused nor showing a
/// booster overlay.
class LevelTicker : public pr::Component {
public:
    pr::Ref<LevelManager> level;
    bool isTicking = true;

protected:
    void Update() override {
        // The ticker sits on its own object and outlives a destroyed level, so the reference is
        // tested before it is used.
        if (isTicking && level) level->Tick(pr::Time::DeltaTime());
    }
};

class LevelManagerTest : public pr::test::EngineFixture {
protected:
    static constexpr float kLevelTime = 30;

    void SetUp() override {
        LevelTemplate levelTemplate;
        levelTemplate.Time = kLevelTime;
        levelObjects.CreateLevelObject(levelTemplate, "level");
        // This points into the factory's vector. It holds only while no second level is built,
        // because growth may move the elements.
        built = &levelObjects.Last();
        Level().OnLevelFinished.Add(
            [this](bool isWin, const std::string& reason) { outcomes.emplace_back(isWin, reason); });
        Level().Initialize(7);
        ticker = &pr::GameObject::Create("Ticker").AddComponent<LevelTicker>();
        ticker->level = built->level;
    }

    LevelManager& Level() { return *built->level; }
    FakeGameField& Field() { return *built->field; }
    float TimeLeft() { return Level().LevelTimer()->CurrentValue(); }
    // Tells the level about the pause and also stops its ticks. Tests that call NotifyGamePause
    // directly keep the ticks running, so there the level itself has to respect the pause.
    void Pause(bool isPaused) {
        Level().NotifyGamePause(isPaused);
        ticker->isTicking = !isPaused;
    }
    /// The first pin is picked and the whole time passes; the loss is still to come.
    void RunOutOfTime() {
        // The countdown doesn't move before the first move, so without this event the time would
        // never run out.
        Field().firstMove.Invoke();
        RunSeconds(kLevelTime - 1);
        // Float frame times leave a sliver, so the last frames run until the countdown completes.
        for (int frame = 0; frame < 120 && TimeLeft() > 0; ++frame)
            RunFrames(1);
        ASSERT_LE(TimeLeft(), 0);
    }
    // Raises both events a win needs, one straight after the other. A test about the gap between
    // them raises them itself.
    void RemoveLastRope() {
        Field().allRopesRemoved.Invoke();
        Field().lastRopeRemoveAnimationComplete.Invoke();
    }

    FakeLevelObjects levelObjects;
    FakeLevelObjects::Built* built = nullptr;
    LevelTicker* ticker = nullptr;
    std::vector<Outcome> outcomes;
};

TEST_F(LevelManagerTest, InitializeStartsTheFieldAndAFullTimerThatWaitsForTheFirstMove) {
    EXPECT_EQ(Field().initializeCount, 1);
    EXPECT_EQ(built->boosters->timer, Level().LevelTimer());
    // Sixty seconds pass without a first move, and the timer must still show its full thirty.
    RunSeconds(kLevelTime * 2);
    EXPECT_FLOAT_EQ(TimeLeft(), kLevelTime);
    EXPECT_TRUE(outcomes.empty());
}

struct FirstMoveCase {
    const char* name;
    bool isBoosterWindow;
};

class LevelManagerFirstMove : public LevelManagerTest, public ::testing::WithParamInterface<FirstMoveCase> {};

TEST_P(LevelManagerFirstMove, StartsTheCountdownOnce) {
    if (GetParam().isBoosterWindow) {
        Level().ProcessBoosterWindowOpened();
        EXPECT_TRUE(Field().isInputLocked);
    } else {
        Field().firstMove.Invoke();
    }
    // Either way of starting must drop the subscription to the field's event, so a later first
    // move can't start the countdown again.
    EXPECT_TRUE(Field().firstMove.IsEmpty());
    RunSeconds(10);
    EXPECT_NEAR(TimeLeft(), kLevelTime - 10, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Moves, LevelManagerFirstMove,
                         ::testing::Values(FirstMoveCase{"PinPicked", false},
                                           FirstMoveCase{"BoosterWindow", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, OutOfTimeLocksTheFieldCancelsTheMoveAndLosesOnceAFrameLater) {
    RunOutOfTime();
    EXPECT_TRUE(Field().isInputLocked);
    EXPECT_EQ(Field().cancelMoveCount, 1);
    EXPECT_TRUE(outcomes.empty());
    RunFrames(2);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kLost});
    // Five more seconds of ticks must not report the same loss a second time.
    RunSeconds(5);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kLost});
}

struct BusyCase {
    const char* name;
    // A pointer to member selects which flag of the fake field is raised, so one test body covers
    // both reasons for waiting.
    bool FakeGameField::*flag;
};

class LevelManagerLossWait : public LevelManagerTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(LevelManagerLossWait, HoldsTheLossWhileRopesMayStillLeave) {
    Field().*GetParam().flag = true;
    RunOutOfTime();
    RunSeconds(1);
    EXPECT_TRUE(outcomes.empty());
    Field().*GetParam().flag = false;
    RunFrames(3);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kLost});
}

INSTANTIATE_TEST_SUITE_P(Board, LevelManagerLossWait,
                         ::testing::Values(BusyCase{"RopeAnimating", &FakeGameField::isAnimating},
                                           BusyCase{"CheckPending", &FakeGameField::isSettling}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, LossWaitsForTheEndOfAPause) {
    Field().isAnimating = true;
    RunOutOfTime();
    Level().NotifyGamePause(true);
    // The ropes come to rest during the pause. Ticks go on here because only the level was
    // notified, so the loss has to be held back by the level's own pause state.
    Field().isAnimating = false;
    RunSeconds(3);
    EXPECT_TRUE(outcomes.empty());
    Level().NotifyGamePause(false);
    RunFrames(3);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kLost});
}

TEST_F(LevelManagerTest, LastRopeGoingAsTimeRunsOutEndsAsAWin) {
    // The last pin was dropped just in time: its free-rope check is still under way.
    Field().isSettling = true;
    RunOutOfTime();
    RunFrames(10);
    // The time is already used up, but the loss is still waiting. Ropes that leave now must turn
    // the result into a single win, with no loss before it.
    Field().isSettling = false;
    RemoveLastRope();
    RunFrames(5);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kWon});
}

TEST_F(LevelManagerTest, ABoardThatNeverSettlesStillLosesAtTheBound) {
    pr::LogCapture log;
    Field().isSettling = true;
    RunOutOfTime();
    // Checks both sides of the bound: 0.1 s before it nothing is reported, and 0.2 s later, 0.1 s
    // past it, the loss arrives with an error in the log although the board is still settling.
    RunSeconds(LevelManager::MaxSettleWaitSeconds - 0.1);
    EXPECT_TRUE(outcomes.empty());
    RunSeconds(0.2);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kLost});
    EXPECT_TRUE(log.Contains("did not settle", pr::LogLevel::Error));
}

TEST_F(LevelManagerTest, LastRopeLeavingDuringThePausedLossWaitWins) {
    Field().isAnimating = true;
    RunOutOfTime();
    Pause(true);
    Field().isAnimating = false;
    RunFrames(5);
    // Both win events arrive while the level is paused and not ticked. The result has to be
    // remembered and reported after the pause ends, in place of the pending loss.
    RemoveLastRope();
    RunFrames(5);
    EXPECT_TRUE(outcomes.empty());
    Pause(false);
    RunFrames(3);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kWon});
}

TEST_F(LevelManagerTest, KeepPlayingSetsTwentySecondsUnlocksAndCanLoseAgain) {
    RunOutOfTime();
    RunFrames(2);
    Level().AddBonusTime(20);
    // The counter is set, not added to. It stands at or slightly below zero after the loss, so
    // adding to a leftover of -0.01 would give 19.99 and fail this exact comparison.
    EXPECT_EQ(TimeLeft(), 20.0f);
    EXPECT_FALSE(Field().isInputLocked);
    EXPECT_FALSE(Level().IsLevelFinished());
    RunSeconds(20);
    RunFrames(2);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{kLost, kLost}));
}

TEST_F(LevelManagerTest, StaysWinnableAfterKeepPlaying) {
    RunOutOfTime();
    RunFrames(2);
    ASSERT_EQ(outcomes, std::vector<Outcome>{kLost});
    // The last rope leaves while the lose popup is up.
    RemoveLastRope();
    RunFrames(5);
    // After a reported loss the removal of the last rope is not announced at once. It takes effect
    // when bonus time reopens the level, which then ends as a win without another move.
    EXPECT_EQ(outcomes, std::vector<Outcome>{kLost});
    Level().AddBonusTime(20);
    RunFrames(2);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{kLost, kWon}));
    EXPECT_TRUE(Level().IsLevelFinished());
}

TEST_F(LevelManagerTest, WinShowsTheEmptyScreenAndWaitsForTheLastRopeAndThePause) {
    auto& ui = pr::GameObject::Create("UI").AddComponent<UI>();
    std::vector<std::string> screens;
    ui.OnScreenChanged.Add([&screens](const std::string& id) { screens.push_back(id); });
    Field().firstMove.Invoke();
    RunSeconds(1);
    const float timeAtWin = TimeLeft();

    Field().allRopesRemoved.Invoke();
    EXPECT_EQ(screens, std::vector<std::string>{"EmptyScreen"});
    // The level counts as finished as soon as the ropes are gone, although the outcome is reported
    // later. The countdown must also stand still from here on, or the time at the win would be
    // wrong.
    EXPECT_TRUE(Level().IsLevelFinished());
    RunSeconds(1);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FLOAT_EQ(TimeLeft(), timeAtWin);

    Pause(true);
    // The last animation ends during the pause, so two conditions are checked in turn: first the
    // win waited for the animation, now it waits for the pause to end.
    Field().lastRopeRemoveAnimationComplete.Invoke();
    RunSeconds(1);
    EXPECT_TRUE(outcomes.empty());
    Pause(false);
    RunFrames(1);
    EXPECT_EQ(outcomes, std::vector<Outcome>{kWon});
}

struct TouchCase {
    const char* name;
    bool isPaused;
};

class LevelManagerInput : public LevelManagerTest, public ::testing::WithParamInterface<TouchCase> {};

// While playing, the field gets the press at (10, 20), one drag and the release at (50, 20). While
// paused it gets the release alone, so a touch that began before the pause can still end.
TEST_P(LevelManagerInput, PauseKeepsPicksAndDragsFromTheFieldButNotReleases) {
    Level().NotifyGamePause(GetParam().isPaused);
    SimpleInputManager& input = *built->input;
    input.OnTouchBegin.Invoke({10, 20});
    input.OnDrag.Invoke({0.1f, 0}, {50, 20});
    input.OnTouchFinish.Invoke({50, 20});

    const bool isFieldTouched = !GetParam().isPaused;
    std::vector<std::pair<pr::Vector2, bool>> expectedTouches;
    if (isFieldTouched) expectedTouches.emplace_back(pr::Vector2{10, 20}, true);
    expectedTouches.emplace_back(pr::Vector2{50, 20}, false);
    EXPECT_EQ(Field().touches, expectedTouches);
    EXPECT_EQ(Field().drags.size(), isFieldTouched ? 1u : 0u);
    // Boosters are told of the press in both cases and never of the release.
    EXPECT_EQ(built->boosters->touches, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Pause, LevelManagerInput,
                         ::testing::Values(TouchCase{"Playing", false}, TouchCase{"Paused", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, BoostersAreDrivenUntilTheLevelIsDecidedAndTheirEventsRelayed) {
    std::vector<std::string> relayed;
    Level().OnBoosterActivationStarted.Add([&](IGameBooster& b) { relayed.push_back("started " + b.ID()); });
    Level().OnBoosterActivationComplete.Add(
        [&](IGameBooster& b) { relayed.push_back("activated " + b.ID()); });
    Level().OnBoosterComplete.Add([&](IGameBooster& b) { relayed.push_back("complete " + b.ID()); });

    Level().ProcessBoosterWindowOpened();
    Level().ActivateBooster("shuffle");
    Level().CancelActivatedBooster("cut_rope");
    EXPECT_EQ(built->boosters->activated, std::vector<std::string>{"shuffle"});
    EXPECT_EQ(built->boosters->cancelled, std::vector<std::string>{"cut_rope"});
    // Opening the booster window locked the field, and by the end of the activate and cancel calls
    // it must be open again.
    EXPECT_FALSE(Field().isInputLocked);

    // One booster goes through the three events, and its id in the relayed text shows that the
    // level passes the booster on.
    FakeBooster booster("shuffle");
    built->boosters->started.Invoke(booster);
    built->boosters->activationComplete.Invoke(booster);
    built->boosters->complete.Invoke(booster);
    EXPECT_EQ(relayed,
              (std::vector<std::string>{"started shuffle", "activated shuffle", "complete shuffle"}));

    RunSeconds(1);
    // The opened booster window has already started the level, so about one second of frame time
    // reaches the boosters.
    EXPECT_GT(built->boosters->ticked, 0.9f);
    Field().allRopesRemoved.Invoke();
    const float ticked = built->boosters->ticked;
    RunSeconds(1);
    // An exact comparison is right here: once the ropes are gone, not even one more frame may be
    // added to the sum.
    EXPECT_EQ(built->boosters->ticked, ticked);
}

TEST_F(LevelManagerTest, DestroyedDuringTheLossWaitDecidesNothingAndDisposesItsParts) {
    Field().isAnimating = true;
    RunOutOfTime();
    // The counters are shared and copied before the level goes, because the fakes are destroyed
    // with it and must not be read afterwards.
    const std::shared_ptr<int> fieldDisposals = Field().disposeCount;
    const std::shared_ptr<int> boosterDisposals = built->boosters->disposeCount;
    Level().GetGameObject().Destroy();
    RunFrames(5);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(built->level);
    EXPECT_EQ(*fieldDisposals, 1);
    EXPECT_EQ(*boosterDisposals, 1);
}

} // namespace
