/*
 * Supplies level tests with level objects built around fakes, a temporary folder of level files,
 * and a way to watch a task finish. The level road fixture ties them to the engine by pumping the
 * folder's asset store during the input phase of a frame.
 */
#include "tests/gameplay/level/LevelTestDoubles.h"

#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "tests/gameplay/levels/TestLevels.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace level_road_tests {

FakeLevelObjects::FakeLevelObjects() : _figures(level_tests::ShippedFigures()) {}

pr::GameObject* FakeLevelObjects::CreateLevelObject(const LevelTemplate& levelTemplate,
                                                    std::string_view levelName) {
    pr::GameObject& root = pr::GameObject::Create(fmt::format("Level {}", levelName));
    auto& camera =
        root.AddComponent<GameCameraComponent>(pr::Ref<pr::CameraComponent>(), levelTemplate.Camera.Bounds);
    auto& input = root.AddComponent<SimpleInputManager>(_pointer, [] { return pr::Vector2{400, 300}; });
    // The flag works for one build and then clears itself. Such a level is not added to the built
    // list, so Last() still returns the one before it.
    if (isNextWithoutController) {
        isNextWithoutController = false;
        return &root;
    }
    auto field = std::make_unique<FakeGameField>();
    auto boosters = std::make_unique<FakeBoosters>();
    // The raw pointers are taken before the fakes are moved into the parts. The level owns the
    // fakes from then on, so these pointers end with it.
    Built entry{nullptr,
                field.get(),
                boosters.get(),
                pr::Ref<SimpleInputManager>(input),
                std::string(levelName),
                levelTemplate.Time};
    LevelManager::Parts parts;
    parts.time = levelTemplate.Time;
    parts.levelCamera = camera;
    parts.inputManager = input;
    parts.gameFieldManager = std::move(field);
    parts.boostersManager = std::move(boosters);
    entry.level = root.AddComponent<LevelManager>(std::move(parts));
    built.push_back(entry);
    return &root;
}

FakeLevelObjects::Built& FakeLevelObjects::Last() {
    if (built.empty()) throw std::logic_error("no level was built");
    return built.back();
}

namespace {
// Both parameters are taken by value so that the coroutine keeps them alive after StartFlow
// returns. The flag turns true only once the awaited task has come back.
pr::Task<void> SetWhenDone(pr::Task<void> task, std::shared_ptr<bool> isDone) {
    co_await std::move(task);
    *isDone = true;
}
} // namespace

std::shared_ptr<bool> StartFlow(pr::Task<void> task) {
    auto isDone = std::make_shared<bool>(false);
    pr::Forget(SetWhenDone(std::move(task), isDone));
    return isDone;
}

std::string LevelText(float time) {
    // Doubled braces are literal braces to the formatter; a time of 12.5 gives a patch ending in
    // "value": 12.5}].
    return level_tests::Patched(level_tests::ValidLevelText(),
                                fmt::format(R"([{{"op": "replace", "path": "/time", "value": {}}}])", time));
}

LevelFolder::LevelFolder() : _resources(_dir.Path()), _store(pr::AssetStore::Create(_resources)) {
    // An output file stream doesn't create folders, so this one must exist before the first Write.
    std::filesystem::create_directories(_dir.Path() / "levels");
}

void LevelFolder::Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load can follow.
    std::ofstream(_dir.Path() / "levels" / name) << text;
}

std::shared_ptr<LevelsSettings> LevelFolder::MakeSet(std::initializer_list<std::string> tutorials,
                                                     std::initializer_list<std::string> mains) const {
    auto set = std::make_shared<LevelsSettings>();
    for (const std::string& name : tutorials)
        set->TutorialLevels.push_back({_store->Reference("levels/" + name), LevelDifficultyType::Regular});
    for (const std::string& name : mains)
        set->MainLevels.push_back({_store->Reference("levels/" + name), LevelDifficultyType::Regular});
    return set;
}

LevelRoadFixture::LevelRoadFixture() {
    GetEngine().Hooks().Add(pr::FrameHook::InputPoll, [this] {
        // The flag is read anew on each poll, so a test can hold loading back and let it go on
        // later.
        if (isPumping) folder.Store()->Pump();
    });
}

} // namespace level_road_tests
