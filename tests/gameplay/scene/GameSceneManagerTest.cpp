/*
 * Drives a game scene through the messages it listens to and checks what it sends back on load,
 * restart, win, loss, pause and booster use. Level building is faked, so a test raises field and
 * booster events by hand on the level built last, while a journal records the answers in their
 * order of arrival. The scene is created on first use and has to be initialised before a level is
 * requested. The playable levels have different times (11, 21 and 22), so the time left tells
 * which one is running.
 */
#include "gameplay/scene/GameSceneManager.h"

#include "foundation/messages/MessageExt.h"
#include "foundation/messages/RemoteConfigMessages.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "tests/gameplay/level/LevelTestDoubles.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using level_road_tests::FakeBooster;
using level_road_tests::FakeLevelObjects;
using level_road_tests::LevelRoadFixture;
using Journal = std::vector<std::string>;

/// Lets the game scene own a builder while the test keeps reading the fake's records.
class ForwardingLevelObjects : public ILevelObjectFactory {
public:
    explicit ForwardingLevelObjects(FakeLevelObjects& target) : _target(target) {}
    const FigureCatalog& Figures() const override { return _target.Figures(); }
    pr::GameObject* CreateLevelObject(const LevelTemplate& levelTemplate,
                                      std::string_view levelName) override {
        return _target.CreateLevelObject(levelTemplate, levelName);
    }

private:
    // A plain reference: the target belongs to the fixture and has to outlive the scene that owns
    // this forwarder.
    FakeLevelObjects& _target;
};

// Counts the calls and shows nothing. The scene holds the win message back for the number of
// milliseconds PlayEffect returns.
class FakeWinEffect : public WinEffect {
public:
    int PlayEffect() override {
        ++plays;
        return waitMilliseconds;
    }
    void StopEffect() override { ++stops; }

    int waitMilliseconds = 1000;
    int plays = 0;
    int stops = 0;
};

/// Writes down the game scene's messages in the order they arrive, and plays the economy's part
/// where a test asks it to.
class MessageJournal {
public:
    // Each registration needs its match in the destructor. The registries are static and are given
    // this object's address, so a handler missing there would stay registered after the journal is
    // gone.
    MessageJournal() {
        MessageManager<RequestRemoteConfigForLevelsMessage>::Register(
            {this, &MessageJournal::OnLevelsSetRequest});
        MessageManager<MessageGameLevelLoadCompleted>::Register({this, &MessageJournal::OnLoadCompleted});
        MessageManager<MessageGameLevelRestartCompleted>::Register(
            {this, &MessageJournal::OnRestartCompleted});
        MessageManager<MessageGameLevelWin>::Register({this, &MessageJournal::OnWin});
        MessageManager<MessageGameLevelLose>::Register({this, &MessageJournal::OnLose});
        MessageManager<MessageGameLockBooster>::Register({this, &MessageJournal::OnLockBooster});
        MessageManager<MessageLevelBoosterActivationStarted>::Register({this, &MessageJournal::OnStarted});
        MessageManager<MessageLevelBoosterActivationComplete>::Register({this, &MessageJournal::OnComplete});
    }
    ~MessageJournal() {
        MessageManager<RequestRemoteConfigForLevelsMessage>::UnRegister(
            {this, &MessageJournal::OnLevelsSetRequest});
        MessageManager<MessageGameLevelLoadCompleted>::UnRegister({this, &MessageJournal::OnLoadCompleted});
        MessageManager<MessageGameLevelRestartCompleted>::UnRegister(
            {this, &MessageJournal::OnRestartCompleted});
        MessageManager<MessageGameLevelWin>::UnRegister({this, &MessageJournal::OnWin});
        MessageManager<MessageGameLevelLose>::UnRegister({this, &MessageJournal::OnLose});
        MessageManager<MessageGameLockBooster>::UnRegister({this, &MessageJournal::OnLockBooster});
        MessageManager<MessageLevelBoosterActivationStarted>::UnRegister({this, &MessageJournal::OnStarted});
        MessageManager<MessageLevelBoosterActivationComplete>::UnRegister(
            {this, &MessageJournal::OnComplete});
    }
    // Handlers are registered for one address, so a copy would hold old entries and receive no
    // messages of its own.
    MessageJournal(const MessageJournal&) = delete;
    MessageJournal& operator=(const MessageJournal&) = delete;

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }

    Journal entries;
    // Context of the latest load or restart answer, overwritten by the next one.
    std::any lastContext;
    /// The level-set name answered to the scene's request; none: nobody answers.
    std::optional<std::string> levelsSetName;
    /// The load-completed handler pauses the level at once.
    bool isPausingOnLoadCompleted = false;

private:
    void OnLevelsSetRequest(RequestRemoteConfigForLevelsMessage& request) {
        entries.push_back("LevelsSetRequest");
        // The reply is given inside the request, before its dispatch returns.
        if (levelsSetName) request.ApplyConfigValuesCallback(*levelsSetName);
    }
    void OnLoadCompleted(MessageGameLevelLoadCompleted message) {
        entries.push_back("LoadCompleted");
        lastContext = message.UIContextGameScreen;
        if (!isPausingOnLoadCompleted) return;
        MessageGameLevelPause pause;
        pause.IsPaused = true;
        // Dispatched while the load answer is still being delivered, so the pause reaches the
        // scene in the middle of its own load request.
        MessageExt::DispatchMessage(pause);
    }
    void OnRestartCompleted(MessageGameLevelRestartCompleted message) {
        entries.push_back("RestartCompleted");
        lastContext = message.UIContextGameScreen;
    }
    void OnWin(MessageGameLevelWin) { entries.push_back("Win"); }
    // The reason becomes part of the entry, so counting "Lose OutOfTime" leaves out a loss for
    // another reason.
    void OnLose(MessageGameLevelLose& message) { entries.push_back("Lose " + message.LoseReasonId); }
    void OnLockBooster(MessageGameLockBooster& message) {
        entries.push_back("Lock " + message.BoosterId + (message.IsLocked ? " on" : " off"));
    }
    void OnStarted(MessageLevelBoosterActivationStarted message) {
        entries.push_back(message.Booster ? "Started " + message.Booster->ID() : "Started none");
    }
    void OnComplete(MessageLevelBoosterActivationComplete message) {
        entries.push_back(message.Booster ? "Activated " + message.Booster->ID() : "Activated none");
    }
};

class GameSceneManagerTest : public LevelRoadFixture {
protected:
    GameSceneManagerTest() {
        folder.WriteLevel("t1.json", 11);
        folder.WriteLevel("m1.json", 21);
        folder.WriteLevel("m2.json", 22);
        folder.Write("bad.json", "{}");
        // Both sets begin with t1.json and only the two main levels swap places, so level 2 tells
        // them apart: 21 seconds in this set, 22 in the other.
        authored = folder.MakeSet({"t1.json"}, {"m1.json", "m2.json"});
        adFlow = folder.MakeSet({"t1.json"}, {"m2.json", "m1.json"});
    }

    // Creates the scene on the first call and returns the same one afterwards. A test that wants
    // another `authored` set has to assign it before that call, because the settings take the set
    // here.
    GameSceneManager& Scene() {
        if (!_scene) {
            GameSceneManager::Settings settings;
            settings.levelsSettings = authored;
            settings.remoteConfigLevelsData = {{"default", authored}, {"ad_flow", adFlow}};
            settings.levelObjects = std::make_unique<ForwardingLevelObjects>(levelObjects);
            // Captures the fixture, so the scene reads the number as it stands at the time of the
            // call.
            settings.savedLevelNumber = [this] { return savedLevelNumber; };
            pr::GameObject& object = pr::GameObject::Create("GameScene");
            _scene = &object.AddComponent<GameSceneManager>(std::move(settings));
            // Added even when Initialize is told to pass no effect, so that the play count can be
            // read in both cases.
            confetti = &object.AddComponent<FakeWinEffect>();
        }
        return *_scene;
    }
    /// Initialises the scene as the start-up does and waits for the preload.
    void Initialize(bool isWithWinEffect = true) {
        // Scene() is what sets `confetti`. Since C++17 the object expression of a call is
        // evaluated before its arguments, so the reference is not made from the initial null
        // pointer.
        const auto isDone = level_road_tests::StartFlow(
            Scene().Initialize(isWithWinEffect ? pr::Ref<WinEffect>(confetti) : nullptr));
        // The limit of 600 frames makes a flow that never finishes fail the assertion below
        // instead of hanging the run.
        for (int frame = 0; frame < 600 && !*isDone; ++frame)
            RunFrames(1);
        ASSERT_TRUE(*isDone);
    }
    static void RequestLevel(int levelNumber) {
        MessageRequestGameLevelLoad request;
        request.LevelNumber = levelNumber;
        MessageExt::DispatchMessage(request);
    }
    /// Requests a level and runs frames until it has answered.
    void LoadLevel(int levelNumber) {
        // Counting from the answers already recorded lets a test load several levels in turn. If
        // the answer comes inside the request, the loop runs no frame at all, and the exact
        // comparison at the end would also notice a second answer.
        const int before = journal.Count("LoadCompleted");
        RequestLevel(levelNumber);
        for (int frame = 0; frame < 600 && journal.Count("LoadCompleted") == before; ++frame)
            RunFrames(1);
        ASSERT_EQ(journal.Count("LoadCompleted"), before + 1);
    }
    static void Pause(bool isPaused) {
        MessageGameLevelPause pause;
        pause.IsPaused = isPaused;
        MessageExt::DispatchMessage(pause);
    }
    FakeLevelObjects::Built& Current() { return levelObjects.Last(); }
    float TimeLeft() { return Current().level->LevelTimer()->CurrentValue(); }
    const UIContextLevel& LastContext() const {
        // Throws std::bad_any_cast if no context has been recorded yet. The reference points into
        // the journal, so it must not be kept across another load or restart; copy what is needed,
        // as the restart test does with the timer.
        return std::any_cast<const UIContextLevel&>(journal.lastContext);
    }
    // Raises the first move to get the countdown going, then runs until no time is left, for 6000
    // frames at most. The three extra frames give the loss time to be reported.
    void RunOutOfTime() {
        Current().field->firstMove.Invoke();
        for (int frame = 0; frame < 6000 && TimeLeft() > 0; ++frame)
            RunFrames(1);
        RunFrames(3);
    }

    MessageJournal journal;
    std::shared_ptr<LevelsSettings> authored;
    std::shared_ptr<LevelsSettings> adFlow;
    int savedLevelNumber = 1;
    FakeWinEffect* confetti = nullptr;

private:
    // Null until the first Scene() call.
    GameSceneManager* _scene = nullptr;
};

// With a saved level number of 1, initialising has already loaded t1.json, so the answer arrives
// with no frame run after the request. The level-set name is asked for twice, once at the start
// and once more for the request.
TEST_F(GameSceneManagerTest, APreloadedLevelAnswersWithinItsRequestWithTheLevelsContext) {
    Initialize();
    EXPECT_EQ(journal.entries, Journal{"LevelsSetRequest"});
    EXPECT_TRUE(folder.Store()->IsLoaded("levels/t1.json"));

    // A pause set before the request must be lifted by the load.
    Pause(true);
    RequestLevel(1);
    EXPECT_EQ(journal.entries, (Journal{"LevelsSetRequest", "LevelsSetRequest", "LoadCompleted"}));
    EXPECT_FALSE(Scene().IsGamePaused());
    const UIContextLevel& context = LastContext();
    EXPECT_EQ(context.LevelTimer, Current().level->LevelTimer());
    EXPECT_EQ(context.LevelTimer->CurrentValue(), 11);
    EXPECT_EQ(context.LevelGridBounds, Current().field->gridBounds);
    EXPECT_EQ(context.LevelCamera.Get(), Current().level->LevelCamera());
    EXPECT_FALSE(context.TutorialGameFieldManager);
    EXPECT_EQ(confetti->stops, 1);
}

// Level 2 is m1.json, which the start-up does not preload for saved level 1, so the answer is
// still absent when the request returns.
TEST_F(GameSceneManagerTest, ALevelNotPreloadedAnswersOnALaterFrame) {
    Initialize();
    RequestLevel(2);
    EXPECT_EQ(journal.Count("LoadCompleted"), 0);
    RunFrames(2);
    EXPECT_EQ(journal.Count("LoadCompleted"), 1);
    EXPECT_EQ(TimeLeft(), 21);
}

TEST_F(GameSceneManagerTest, RestartAnswersWithinItsRequestWithANewContext) {
    Initialize();
    LoadLevel(1);
    // Holding the old timer alive keeps its address from being reused, so the comparison below can
    // tell the two timers apart.
    const std::shared_ptr<SimpleTimer> loadedTimer = LastContext().LevelTimer;
    MessageExt::DispatchMessage(MessageRequestGameLevelRestart{});
    EXPECT_EQ(journal.entries.back(), "RestartCompleted");
    EXPECT_NE(LastContext().LevelTimer, loadedTimer);
    EXPECT_EQ(LastContext().LevelTimer->CurrentValue(), 11);
    EXPECT_EQ(levelObjects.built.size(), 2u);
}

TEST_F(GameSceneManagerTest, TheLevelLeftIsRestartedFromItsTemplateAndStillAnswersLoadCompleted) {
    Initialize();
    LoadLevel(2);
    MessageExt::DispatchMessage(MessageRequestGameLevelUnLoad{});
    EXPECT_EQ(Scene().GetLevelLoader()->CurrentLevel(), nullptr);
    // The loader lets go of the level at once, but the level's own reference is checked only after
    // a frame, when the object must be gone.
    RunFrames(1);
    EXPECT_FALSE(levelObjects.built.back().level);

    RequestLevel(2);
    // The answer comes without a frame this time, though the first load of level 2 needed one. The
    // second build shows that the level is made anew and not kept.
    EXPECT_EQ(journal.entries.back(), "LoadCompleted");
    EXPECT_EQ(levelObjects.built.size(), 2u);
    EXPECT_EQ(TimeLeft(), 21);
}

struct WinEffectCase {
    const char* name;
    bool isWithWinEffect;
    // Has to agree with FakeWinEffect::waitMilliseconds: 1000 there is 1.0 here. With 0 the check
    // for an early win is skipped.
    double waitSeconds;
};

class GameSceneWin : public GameSceneManagerTest, public ::testing::WithParamInterface<WinEffectCase> {};

// With Confetti, one frame starts the effect, then 0.95 seconds pass without a win, and 0.1 more
// bring the total to about 1.05, past the wait of 1. The last two seconds show that the win is not
// sent again.
TEST_P(GameSceneWin, WinIsReportedOnlyOnceTheWinEffectsWaitHasPassed) {
    Initialize(GetParam().isWithWinEffect);
    LoadLevel(1);
    Current().field->allRopesRemoved.Invoke();
    Current().field->lastRopeRemoveAnimationComplete.Invoke();
    RunFrames(1);
    EXPECT_EQ(confetti->plays, GetParam().isWithWinEffect ? 1 : 0);
    if (GetParam().waitSeconds > 0) {
        RunSeconds(GetParam().waitSeconds - 0.05);
        EXPECT_EQ(journal.Count("Win"), 0);
    }
    RunSeconds(0.1);
    EXPECT_EQ(journal.Count("Win"), 1);
    RunSeconds(2);
    EXPECT_EQ(journal.Count("Win"), 1);
}

INSTANTIATE_TEST_SUITE_P(Effects, GameSceneWin,
                         ::testing::Values(WinEffectCase{"Confetti", true, 1.0},
                                           WinEffectCase{"NoEffect", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneManagerTest, LossIsSentOnceWithItsReasonAndKeepPlayingSetsTwentySeconds) {
    Initialize();
    LoadLevel(1);
    RunOutOfTime();
    EXPECT_EQ(journal.Count("Lose OutOfTime"), 1);

    MessageGameKeepPlaying keepPlaying;
    keepPlaying.LevelNumber = 1;
    keepPlaying.LoseReasonId = "OutOfTime";
    MessageExt::DispatchMessage(keepPlaying);
    // Read straight after the dispatch, before a frame can take anything off, so the comparison
    // can be exact.
    EXPECT_EQ(TimeLeft(), 20.0f);
    EXPECT_FALSE(Current().field->isInputLocked);
    RunSeconds(1);
    EXPECT_LT(TimeLeft(), 20.0f);
    // The loss was counted once before playing on; the count must not rise now that the timer runs
    // again.
    EXPECT_EQ(journal.Count("Lose OutOfTime"), 1);
}

TEST_F(GameSceneManagerTest, PauseStopsTheCountdown) {
    Initialize();
    LoadLevel(1);
    Current().field->firstMove.Invoke();
    RunSeconds(1);
    Pause(true);
    const float paused = TimeLeft();
    RunSeconds(3);
    EXPECT_EQ(TimeLeft(), paused);
    Pause(false);
    RunSeconds(1);
    // Only the second after the pause may be missing. Had the three paused seconds counted too,
    // the difference would be about 4.
    EXPECT_NEAR(TimeLeft(), paused - 1, 0.02f);
}

TEST_F(GameSceneManagerTest, APauseSentFromTheLoadCompletedHandlerIsUndone) {
    Initialize();
    journal.isPausingOnLoadCompleted = true;
    RequestLevel(1);
    // The handler's pause came before RequestLevel returned, yet the scene has to end up running.
    // The flag shows it here, and the time falling below 11 shows it again after a second.
    EXPECT_FALSE(Scene().IsGamePaused());
    Current().field->firstMove.Invoke();
    RunSeconds(1);
    EXPECT_LT(TimeLeft(), 11);
}

TEST_F(GameSceneManagerTest, BoosterOverlayHoldsTheLevelUntilTheActivationCompletes) {
    Initialize();
    LoadLevel(1);
    MessageExt::DispatchMessage(MessageBoosterUIScreenShown{});
    // Showing the overlay counts as the first move, but neither the countdown nor the boosters may
    // advance while it is up.
    EXPECT_TRUE(Current().level->IsFirstMoveMade());
    EXPECT_TRUE(Current().field->isInputLocked);
    RunSeconds(1);
    EXPECT_EQ(TimeLeft(), 11);
    EXPECT_EQ(Current().boosters->ticked, 0);

    MessageBoosterUIScreenActivate activate;
    activate.BoosterId = "cut_rope";
    MessageExt::DispatchMessage(activate);
    EXPECT_EQ(Current().boosters->activated, std::vector<std::string>{"cut_rope"});
    // The load has already filled the journal, so only the entries added from here on are
    // compared.
    const size_t before = journal.entries.size();
    FakeBooster booster("cut_rope");
    Current().boosters->started.Invoke(booster);
    // This event ends the hold, and the countdown runs again although the booster has not yet
    // raised `complete`. The lock is released last, as the final journal entry shows.
    Current().boosters->activationComplete.Invoke(booster);
    EXPECT_FALSE(Scene().IsActivatingBooster());
    RunSeconds(1);
    EXPECT_LT(TimeLeft(), 11);
    Current().boosters->complete.Invoke(booster);
    EXPECT_EQ(Journal(journal.entries.begin() + static_cast<std::ptrdiff_t>(before), journal.entries.end()),
              (Journal{"Lock cut_rope on", "Started cut_rope", "Activated cut_rope", "Lock cut_rope off"}));
}

TEST_F(GameSceneManagerTest, CancellingTheBoosterOverlayResumesTheLevel) {
    Initialize();
    LoadLevel(1);
    MessageExt::DispatchMessage(MessageBoosterUIScreenShown{});
    MessageBoosterUIActivationCanceled cancel;
    cancel.BoosterID = "cut_rope";
    MessageExt::DispatchMessage(cancel);
    EXPECT_FALSE(Scene().IsActivatingBooster());
    EXPECT_FALSE(Current().field->isInputLocked);
    EXPECT_EQ(Current().boosters->cancelled, std::vector<std::string>{"cut_rope"});
    RunSeconds(1);
    EXPECT_LT(TimeLeft(), 11);
}

TEST_F(GameSceneManagerTest, TheLevelsSetNameSelectsItsSetIgnoringCase) {
    // Set before Initialize so that the request made at the start is answered as well. The
    // settings hold the key as "ad_flow", and level 2 of that set is m2.json with 22 seconds, not
    // m1.json with 21.
    journal.levelsSetName = "AD_FLOW";
    Initialize();
    LoadLevel(2);
    EXPECT_EQ(TimeLeft(), 22);
}

TEST_F(GameSceneManagerTest, ALevelThatCannotBeLoadedGetsNoCompletion) {
    // Replaced before the first Scene() call, which hands the set to the scene.
    authored = folder.MakeSet({"bad.json"}, {"m1.json"});
    // Starts before Initialize, so an error logged during the preload is captured too.
    pr::LogCapture log;
    Initialize();
    RequestLevel(1);
    RunFrames(5);
    EXPECT_EQ(journal.Count("LoadCompleted"), 0);
    EXPECT_TRUE(log.Contains("level 1 could not be loaded", pr::LogLevel::Error));
    // One broken level must not block the rest: level 2 is m1.json and still loads with its 21
    // seconds.
    LoadLevel(2);
    EXPECT_EQ(TimeLeft(), 21);
}

} // namespace
