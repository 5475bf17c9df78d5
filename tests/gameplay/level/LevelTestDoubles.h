#pragma once

#include "gameplay/level/IGameBooster.h"
#include "gameplay/level/IBoostersManager.h"
#include "gameplay/level/IGameFieldManager.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/loader/ILevelObjectFactory.h"
#include "gameplay/loader/LevelsSettings.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Resources.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace level_road_tests {

/// A game field that records what the level controller asks of it; a test raises its events and
/// says whether ropes are still animating or the board is still settling.
class FakeGameField : public IGameFieldManager {
public:
    void Initialize(GameCameraComponent&) override { ++initializeCount; }
    void ApplyColorSchemes(const std::vector<RopeColorSchemeData>&,
                           const std::vector<GameElementsFigureData>&) override {
        ++colorSchemesCount;
    }
    void ProcessTouch(pr::Vector2 pos, bool isStarted) override { touches.emplace_back(pos, isStarted); }
    void ProcessDrag(pr::Vector2, pr::Vector2 pos) override { drags.push_back(pos); }
    void LockGameFieldInput(bool isLocked) override { isInputLocked = isLocked; }
    void CancelMove() override { ++cancelMoveCount; }
    bool IsAnyRopesAnimating() const override { return isAnimating; }
    bool IsBoardSettling() const override { return isSettling; }
    pr::Bounds GameGridBounds() const override { return gridBounds; }
    void Dispose() override { ++*disposeCount; }
    Event<>* OnFirstMove() override { return &firstMove; }
    Event<>* OnAllRopesRemoved() override { return &allRopesRemoved; }
    Event<>* OnLastRopeRemoveAnimationComplete() override { return &lastRopeRemoveAnimationComplete; }
    GameFieldManager* Field() const override { return nullptr; }

    int initializeCount = 0;
    int colorSchemesCount = 0;
    int cancelMoveCount = 0;
    /// Outlives the fake, which goes with its level.
    std::shared_ptr<int> disposeCount = std::make_shared<int>(0);
    std::vector<std::pair<pr::Vector2, bool>> touches;
    std::vector<pr::Vector2> drags;
    bool isInputLocked = false;
    bool isAnimating = false;
    bool isSettling = false;
    pr::Bounds gridBounds{{1, 0, 2}, {1.5f, 0, 1}};
    Event<> firstMove;
    Event<> allRopesRemoved;
    Event<> lastRopeRemoveAnimationComplete;
};

/// A booster whose events a test raises.
class FakeBooster : public IGameBooster {
public:
    explicit FakeBooster(std::string id) : _id(std::move(id)) {}
    Event<IGameBooster&>& OnBoosterComplete() override { return complete; }
    Event<IGameBooster&>& OnBoosterActivationStarted() override { return started; }
    Event<IGameBooster&>& OnBoosterActivationComplete() override { return activated; }
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    void Dispose() override {}

    Event<IGameBooster&> complete;
    Event<IGameBooster&> started;
    Event<IGameBooster&> activated;

private:
    std::string _id;
};

/// A booster manager that records the level's calls and raises booster events when told.
class FakeBoosters : public IBoostersManager {
public:
    void Initialize(GameFieldManager*, const std::shared_ptr<SimpleTimer>& levelTimer) override {
        timer = levelTimer;
    }
    void ActivateBooster(const std::string& boosterId) override { activated.push_back(boosterId); }
    void CancelBooster(const std::string& id) override { cancelled.push_back(id); }
    void ProcessTouch(pr::Vector2, bool isStarted) override { touches.push_back(isStarted); }
    void Tick(float deltaTime) override { ticked += deltaTime; }
    void Dispose() override { ++*disposeCount; }
    Event<IGameBooster&>* OnBoosterActivationStarted() override { return &started; }
    Event<IGameBooster&>* OnBoosterActivationComplete() override { return &activationComplete; }
    Event<IGameBooster&>* OnBoosterComplete() override { return &complete; }

    std::shared_ptr<SimpleTimer> timer;
    std::vector<std::string> activated;
    std::vector<std::string> cancelled;
    std::vector<bool> touches;
    float ticked = 0;
    /// Outlives the fake, which goes with its level.
    std::shared_ptr<int> disposeCount = std::make_shared<int>(0);
    Event<IGameBooster&> started;
    Event<IGameBooster&> activationComplete;
    Event<IGameBooster&> complete;
};

/// Builds level objects with a real camera, pointer poller and timer but a fake field and fake
/// boosters, and remembers what it built. A level's time tells which template it came from.
class FakeLevelObjects : public ILevelObjectFactory {
public:
    struct Built {
        pr::Ref<LevelManager> level;
        FakeGameField* field;
        FakeBoosters* boosters;
        pr::Ref<SimpleInputManager> input;
        std::string name;
        float time;
    };

    FakeLevelObjects();
    const FigureCatalog& Figures() const override { return _figures; }
    pr::GameObject* CreateLevelObject(const LevelTemplate& levelTemplate,
                                      std::string_view levelName) override;

    /// The level built last; it must exist.
    Built& Last();

    std::vector<Built> built;
    /// The next level built has no level controller on its root.
    bool isNextWithoutController = false;

private:
    FigureCatalog _figures;
    pr::PointerInput _pointer;
};

/// Starts `task` as a flow of its own; the answer turns true when the task has ended.
std::shared_ptr<bool> StartFlow(pr::Task<void> task);

/// A valid level file whose time is `time`.
std::string LevelText(float time);

/// A resources folder of level files and an asset store over it.
class LevelFolder {
public:
    LevelFolder();
    /// Writes levels/<name>.
    void Write(const std::string& name, const std::string& text) const;
    /// Writes levels/<name> with the level time `time`.
    void WriteLevel(const std::string& name, float time) const { Write(name, LevelText(time)); }
    /// A set of these files (names in levels/), every entry regular.
    std::shared_ptr<LevelsSettings> MakeSet(std::initializer_list<std::string> tutorials,
                                            std::initializer_list<std::string> mains) const;
    const pr::Resources& Resources() const { return _resources; }
    const std::shared_ptr<pr::AssetStore>& Store() const { return _store; }

private:
    pr::test::TempDir _dir;
    pr::Resources _resources;
    std::shared_ptr<pr::AssetStore> _store;
};

/// The engine on the manual clock with a level folder whose asset store is pumped every frame
/// (unless `isPumping` is cleared), and a fake level builder.
class LevelRoadFixture : public pr::test::EngineFixture {
protected:
    LevelRoadFixture();

    LevelFolder folder;
    FakeLevelObjects levelObjects;
    bool isPumping = true;
};

} // namespace level_road_tests
