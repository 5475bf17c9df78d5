/*
 * Plays levels from request to result with the real scene and level builder in place of fakes. A
 * hook run at each input poll pumps the asset store and then polls the pointer, so loading and
 * injected touches move on as frames run. Message handlers count loads and wins, list the losses
 * and keep the latest context, and the tests wait on these values with time limits. StartGameScene
 * has to come before RequestLevel, and a level has to be loaded before its field or camera is
 * used.
 */
#include "foundation/messages/MessageExt.h"
#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/field/GameFieldManager.h"
#include "gameplay/levels/LevelTemplateWriter.h"
#include "gameplay/loader/LevelObjectFactory.h"
#include "gameplay/loader/LevelSetsFile.h"
#include "gameplay/scene/GameSceneManager.h"
#include "platform/assets/AssetStore.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/gameplay/levels/TestLevels.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The level's whole road on the real board: level sets, loader, builder, field, boosters and the
// pointer poller, driven by the messages the economy sends and by an injected finger.
namespace {

/// Two ropes along rows 0 and 2 that never meet: the first move frees both.
constexpr const char* kParallelRopes = R"({
  "time": 30,
  "grid": {"rows": 3, "columns": 4, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1, "y": 0, "z": -0.75}},
  "pins": [
    {"id": "a1", "slot": {"column": 0, "row": 0}},
    {"id": "a2", "slot": {"column": 3, "row": 0}},
    {"id": "b1", "slot": {"column": 0, "row": 2}},
    {"id": "b2", "slot": {"column": 3, "row": 2}}
  ],
  "ropes": [
    {"elements": [{"begin": "a1", "end": "a2", "particleCount": 31}]},
    {"elements": [{"begin": "b1", "end": "b2", "particleCount": 31}]}
  ]
})";

class LevelRoadTest : public board_tests::BoardFixture {
protected:
    LevelRoadTest() {
        BoosterTemplates::Register(Scenes().Templates());
        GetEngine().Hooks().Add(pr::FrameHook::InputPoll, [this] {
            // The hook is added before StartGameScene creates the store, hence the null check.
            if (_store) _store->Pump();
            pointer.Poll();
        });
        MessageManager<MessageGameLevelLoadCompleted>::Register({this, &LevelRoadTest::OnLoadCompleted});
        MessageManager<MessageGameLevelWin>::Register({this, &LevelRoadTest::OnWin});
        MessageManager<MessageGameLevelLose>::Register({this, &LevelRoadTest::OnLose});
    }
    // Takes back the three handlers added in the constructor; the static registries would
    // otherwise keep the address of a destroyed fixture.
    ~LevelRoadTest() override {
        MessageManager<MessageGameLevelLoadCompleted>::UnRegister({this, &LevelRoadTest::OnLoadCompleted});
        MessageManager<MessageGameLevelWin>::UnRegister({this, &LevelRoadTest::OnWin});
        MessageManager<MessageGameLevelLose>::UnRegister({this, &LevelRoadTest::OnLose});
    }

    /// The game scene over `resources`, playing the level sets of its level-set file.
    void StartGameScene(const pr::Resources& resources, int savedLevelNumber) {
        _store = pr::AssetStore::Create(resources);
        auto sets = LevelSetsFile::Load(resources, _store);
        // A failure here leaves only this method, and `scene` is then still null for the rest of
        // the test.
        ASSERT_TRUE(sets);
        GameSceneManager::Settings sceneSettings;
        sceneSettings.levelsSettings = sets.Value->LevelsSettings;
        sceneSettings.remoteConfigLevelsData = sets.Value->RemoteConfigLevelsData;
        sceneSettings.levelObjects = std::make_unique<LevelObjectFactory>(settings, pointer, [] {
            return pr::Vector2{1080, 1920};
        });
        // Captured by value, because the parameter is gone by the time the scene calls this.
        sceneSettings.savedLevelNumber = [savedLevelNumber] { return savedLevelNumber; };
        scene = &pr::GameObject::Create("GameScene").AddComponent<GameSceneManager>(std::move(sceneSettings));
        // The flow is started and not awaited. Two frames give it a start, and RequestLevel does
        // its own waiting for the level.
        pr::Forget(scene->Initialize(nullptr));
        RunFrames(2);
    }
    void RequestLevel(int levelNumber) {
        // Read before the dispatch, since a preloaded level can answer inside it and that answer
        // would otherwise be missed.
        const int before = loads;
        MessageRequestGameLevelLoad request;
        request.LevelNumber = levelNumber;
        MessageExt::DispatchMessage(request);
        ASSERT_TRUE(RunUntil([&] { return loads > before; }, 1));
    }
    LevelManager& Level() const { return *scene->GetLevelLoader()->CurrentLevel(); }
    GameFieldManager& LevelField() const { return *Level().GetGameObject().GetComponent<GameFieldManager>(); }
    bool IsBoardStill() const {
        return LevelField().IsCheckIdle() && !LevelField().IsAnyRopeMovingOrAnimated();
    }

    /// The screen point whose finger ray (its origin moved by the finger offset) meets the board at the cell.
    pr::Vector2 ScreenPoint(const LevelTemplate& level, GridCoordinate cell) const {
        const pr::Vector2 center = level.Grid.CellCenter(cell);
        // The grid lies in x and z, so the centre's second coordinate goes into z. The 0.15 taken
        // off makes up for the finger offset.
        const pr::Vector3 aim{center.x, level.Grid.GridPivot.y, center.y - 0.15f};
        const pr::Vector3 screen = Level().LevelCamera()->CameraObject()->WorldToScreenPoint(aim);
        return {screen.x, screen.y};
    }
    /// Press on a cell, lead the pin to another one and let go, as a finger does.
    void Move(const LevelTemplate& level, GridCoordinate from, GridCoordinate to) {
        const pr::Vector2 start = ScreenPoint(level, from);
        const pr::Vector2 end = ScreenPoint(level, to);
        pointer.InjectPress(start);
        // Frames have to run after the press, so that the poll sees the finger at the start cell
        // before it moves away.
        RunSeconds(0.4);
        constexpr int kSteps = 15;
        // Starts at 1 because the finger is already at the start. One step is made per frame: step
        // 5 is a third of the way, and step 15 lands on the end point.
        for (int i = 1; i <= kSteps; ++i) {
            pointer.InjectMove(pr::Vector2::Lerp(start, end, static_cast<float>(i) / kSteps));
            RunFrames(1);
        }
        // Small steps over the target keep the probe under the pin while it catches up.
        for (int i = 0; i < 60; ++i) {
            // Half a unit to the right on even steps and to the left on odd ones, so each frame
            // brings a move while the finger stays over the target.
            pointer.InjectMove(end + pr::Vector2{i % 2 == 0 ? 0.5f : -0.5f, 0});
            RunFrames(1);
        }
        // No frame runs after the release, so the caller has to run some before the poll can act
        // on it.
        pointer.InjectRelease(end);
    }

    pr::PointerInput pointer;
    GameSceneManager* scene = nullptr;
    int loads = 0;
    int wins = 0;
    std::vector<std::string> losses;
    std::any context;

private:
    void OnLoadCompleted(MessageGameLevelLoadCompleted message) {
        ++loads;
        context = message.UIContextGameScreen;
    }
    void OnWin(MessageGameLevelWin) { ++wins; }
    void OnLose(MessageGameLevelLose& message) { losses.push_back(message.LoseReasonId); }

    std::shared_ptr<pr::AssetStore> _store;
};

TEST_F(LevelRoadTest, TheShippedTutorialLoadsOnTheRealBoardAndIsLostWhenItsTimeRunsOut) {
    StartGameScene(level_tests::ShippedResources(), 1);
    RequestLevel(1);
    const auto& levelContext = std::any_cast<const UIContextLevel&>(context);
    EXPECT_TRUE(levelContext.TutorialGameFieldManager) << "level 1 is the tutorial";
    EXPECT_EQ(levelContext.LevelTimer->CurrentValue(), 60);
    EXPECT_TRUE(levelContext.LevelCamera);
    EXPECT_TRUE(RunUntil([this] { return LevelField().IsCheckIdle(); }, 5)) << "the field was started";

    // Opening a booster overlay counts as the first move; cancelling it lets the level run on.
    MessageExt::DispatchMessage(MessageBoosterUIScreenShown{});
    MessageBoosterUIActivationCanceled cancel;
    cancel.BoosterID = "cut_rope";
    MessageExt::DispatchMessage(cancel);
    // The level has 60 seconds, so a limit of 61 leaves one to spare for the loss to arrive.
    EXPECT_TRUE(RunUntil([this] { return !losses.empty(); }, 61));
    EXPECT_EQ(losses, std::vector<std::string>{"OutOfTime"});
    EXPECT_TRUE(LevelField().IsInputLocked());

    // Sent with its default fields. The new time and the unlocked input are checked before another
    // frame runs, so both must be set within the dispatch.
    MessageExt::DispatchMessage(MessageGameKeepPlaying{});
    EXPECT_EQ(Level().LevelTimer()->CurrentValue(), 20.0f);
    EXPECT_FALSE(LevelField().IsInputLocked());
}

TEST_F(LevelRoadTest, ALevelWonWithTheFingerSendsTheWinAndTheNextLevelFollows) {
    pr::test::TempDir folder;
    LevelTemplate parallel = Parse(kParallelRopes);
    // Done before the template is written out, so the file the scene reads already contains this
    // layout.
    LayStraight(parallel);
    std::filesystem::create_directories(folder.Path() / "levels");
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // scene reads it.
    std::ofstream(folder.Path() / "levels" / "parallel.json") << LevelTemplateWriter::Write(parallel);
    std::ofstream(folder.Path() / "level_sets.json") << R"({
      "LevelsSettings": [{"Name": "default", "MainLevels": [{"Level": "parallel.json"}]}],
      "GameSceneLevelsSettings": "default",
      "LevelDifficultyConfig": {"LevelsSettings": "default"}
    })";
    StartGameScene(pr::Resources(folder.Path()), 1);
    RequestLevel(1);
    // A board at rest with both ropes still on it shows that untangled ropes wait for a move.
    ASSERT_TRUE(RunUntil([this] { return IsBoardStill(); }, 5));

    EXPECT_EQ(LevelField().Ropes().size(), 2u) << "no rope leaves before the first move";
    // Coordinates give the column first: this leads a2 from column 3, row 0 to the empty cell at
    // column 2, row 1.
    Move(parallel, {3, 0}, {2, 1});
    EXPECT_TRUE(RunUntil([this] { return wins > 0; }, 5));
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(losses.empty());

    // A main list of one level goes on with the same template.
    RequestLevel(2);
    EXPECT_EQ(Level().LevelTimer()->CurrentValue(), 30);
    EXPECT_EQ(LevelField().Ropes().size(), 2u);
}

} // namespace
