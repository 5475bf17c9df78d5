/*
 * Exercises loading, unloading and searching scenes, the persistent scene, and building from
 * templates. The fixture registers two builders, and a scene's objects come into being when
 * LoadSceneAdditive runs its builder. The engine fixture's own test scene is there from the start,
 * so it is part of the scene counts below. Loads finish inside the call, while unloads finish at
 * the end of a frame, so a frame is run before an unload's outcome is checked. Recorders in both
 * scenes share one log, which shows the call order across scenes.
 */
#include "platform/scene/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace pr {
namespace {

using test::CallLog;
using test::CallRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Marks the one object a scene's search should find.
class Marker : public Component {
public:
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};

class ScenesTest : public test::EngineFixture {
protected:
    // Registering does not run the builders; a test that needs the objects loads the scene itself.
    // The builders capture the fixture, so they write to the log of the running test.
    ScenesTest() {
        Scenes().RegisterScene("Economics", [this](Scene&) {
            GameObject& app = GameObject::Create("App");
            app.AddComponent<CallRecorder>(log, "app");
            app.AddComponent<Marker>("economics");
        });
        Scenes().RegisterScene("Game", [this](Scene&) {
            GameObject& root = GameObject::Create("GameRoot");
            GameObject& hidden = GameObject::Create("Hidden", &root.GetTransform());
            hidden.AddComponent<Marker>("hidden");
            // Hidden gets its Marker and is then switched off, so a type search must skip it,
            // while Level beside it stays active and records calls.
            hidden.SetActive(false);
            GameObject::Create("Level", &root.GetTransform()).AddComponent<CallRecorder>(log, "level");
        });
    }

    CallLog log;
};

TEST_F(ScenesTest, LoadsAdditivelyAndUnloadsAtTheEndOfTheFrame) {
    SceneOperation economics = Scenes().LoadSceneAdditive("Economics");
    SceneOperation game = Scenes().LoadSceneAdditive("Game");
    EXPECT_TRUE(economics.IsDone());
    EXPECT_TRUE(game.IsDone());
    // The test scene plus the two loaded ones. Loading does not change which scene is active.
    EXPECT_EQ(Scenes().SceneCount(), 3u);
    EXPECT_EQ(Scenes().ActiveScene()->Name(), kTestScene);
    EXPECT_EQ(Scenes().GetScene("Game")->GetRoot(0).Name(), "GameRoot");
    EXPECT_THAT(log.Take(), ElementsAre("app.Awake", "app.OnEnable", "level.Awake", "level.OnEnable"));

    ASSERT_TRUE(Scenes().SetActiveScene("Game"));
    SceneOperation unload = Scenes().UnloadScene("Game");
    EXPECT_FALSE(unload.IsDone());
    // The scene can't be looked up from the moment of the request, yet its objects live on: below,
    // level still gets Start, Update and LateUpdate before it is destroyed.
    EXPECT_EQ(Scenes().GetScene("Game"), nullptr);
    RunFrames(1);
    EXPECT_TRUE(unload.IsDone());
    EXPECT_FALSE(unload.Failed());
    EXPECT_THAT(log.Take(),
                ElementsAre("app.Start", "level.Start", "app.Update", "level.Update", "app.LateUpdate",
                            "level.LateUpdate", "level.OnDisable", "level.OnDestroy"));
    EXPECT_EQ(Scenes().SceneCount(), 2u);
    // The active scene went with the unload; the first one still loaded takes over.
    EXPECT_EQ(Scenes().ActiveScene()->Name(), kTestScene);
}

// One request that must be refused: name labels the case, request runs against a manager that
// already holds "Economics", and error is a piece of the message expected in the log.
struct BadRequest {
    const char* name;
    std::function<SceneOperation(SceneManager&)> request;
    const char* error;
};

class ScenesBadRequest : public ScenesTest, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(ScenesBadRequest, FailsWithAClearError) {
    LogCapture capture;
    Scenes().LoadSceneAdditive("Economics");
    SceneOperation operation = GetParam().request(Scenes());
    // A refused request is done and failed at once, so code that waits for IsDone is not left
    // waiting; it has to look at Failed as well.
    EXPECT_TRUE(operation.IsDone());
    EXPECT_TRUE(operation.Failed());
    EXPECT_TRUE(capture.Contains(GetParam().error, LogLevel::Error)) << GetParam().name;
    // The test scene plus "Economics": the refusal neither added nor removed a scene.
    EXPECT_EQ(Scenes().SceneCount(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScenesBadRequest,
    ::testing::Values(BadRequest{"unknown", [](SceneManager& s) { return s.LoadSceneAdditive("Loading"); },
                                 "no such scene"},
                      BadRequest{"twice", [](SceneManager& s) { return s.LoadSceneAdditive("Economics"); },
                                 "already loaded"},
                      BadRequest{"not loaded", [](SceneManager& s) { return s.UnloadScene("Game"); },
                                 "not loaded"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // googletest does not accept spaces in a case name, so "not loaded" becomes "notloaded".
        std::erase(name, ' ');
        return name;
    });

TEST_F(ScenesTest, FindSeesOnlyObjectsActiveInTheHierarchy) {
    Scenes().LoadSceneAdditive("Game");
    Scenes().LoadSceneAdditive("Economics");
    // "Game" was loaded first, but its marker sits on an inactive object, so the search passes on
    // to the one in "Economics".
    Marker* found = Scenes().FindObjectOfType<Marker>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->label, "economics");

    // Transform::Find does reach inactive children. Once Hidden is on, its marker is found ahead
    // of the one in the scene loaded later.
    Scenes().GetScene("Game")->GetRoot(0).GetTransform().Find("Hidden")->GetGameObject().SetActive(true);
    EXPECT_EQ(Scenes().FindObjectOfType<Marker>()->label, "hidden");
    EXPECT_EQ(Scenes().FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(ScenesTest, NewObjectsGoToTheSceneBeingBuiltThenToTheActiveOne) {
    Scenes().LoadSceneAdditive("Economics");
    // The test scene was the active one during the load, yet App became a root of "Economics": the
    // scene under construction takes precedence over the active one.
    EXPECT_EQ(Scenes().GetScene("Economics")->RootCount(), 1u);
    EXPECT_EQ(GameObject::Create("loose").GetScene()->Name(), kTestScene);
    Scenes().SetActiveScene("Economics");
    EXPECT_EQ(GameObject::Create("loose").GetScene()->Name(), "Economics");
}

TEST_F(ScenesTest, PersistentObjectOutlivesItsSceneAndGoesLastAtShutdown) {
    LogCapture capture;
    Scenes().LoadSceneAdditive("Economics");
    GameObject& app = Scenes().GetScene("Economics")->GetRoot(0);
    Scenes().MoveToPersistentScene(app);
    // The object is already in the persistent scene; the repeat must leave it there.
    Scenes().MoveToPersistentScene(app);
    Scenes().LoadSceneAdditive("Game");
    // Child 0 of GameRoot is Hidden, which is not a root, so this move is refused with an error.
    Scenes().MoveToPersistentScene(
        Scenes().GetScene("Game")->GetRoot(0).GetTransform().GetChild(0).GetGameObject());
    EXPECT_TRUE(capture.Contains("only a root object", LogLevel::Error));

    Scenes().UnloadScene("Economics");
    RunFrames(1);
    EXPECT_EQ(Scenes().GetScene("Economics"), nullptr);
    // The marker in "Game" is still inactive, so the one on app is found, although the scene that
    // built it is gone. The reference app stays usable because the object was moved out before the
    // unload.
    EXPECT_EQ(Scenes().FindObjectOfType<Marker>()->label, "economics");
    EXPECT_EQ(app.GetScene(), Scenes().PersistentScene());
    // Clears the earlier calls so the list below holds the shutdown alone: the loaded scene is
    // torn down first, the persistent one after it.
    log.Take();
    GetEngine().Shutdown();
    EXPECT_THAT(log.Take(),
                ElementsAre("level.OnDisable", "level.OnDestroy", "app.OnDisable", "app.OnDestroy"));
}

TEST_F(ScenesTest, FailingBuilderLeavesNothingBehind) {
    LogCapture capture;
    Scenes().RegisterScene("Broken", [this](Scene&) {
        // The recorder is attached before the throw, so there is an object to remove. Waking is
        // held back during a build, which is why not even OnDestroy is logged for it.
        GameObject::Create("half").AddComponent<CallRecorder>(log, "half");
        throw std::runtime_error("missing asset");
    });
    Scenes().Templates().Register("BrokenTemplate", [this](GameObject& root) {
        root.AddComponent<CallRecorder>(log, "copy");
        throw std::runtime_error("bad layout");
    });
    SceneOperation operation = Scenes().LoadSceneAdditive("Broken");
    EXPECT_TRUE(operation.Failed());
    EXPECT_EQ(Scenes().GetScene("Broken"), nullptr);
    EXPECT_EQ(Instantiate("BrokenTemplate"), nullptr);
    // Without a parent the template copy would be a root of the active scene, so zero roots shows
    // that the half-made copy is already gone when Instantiate returns null.
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), 0u);
    // Nothing of either half-built tree ever woke.
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_TRUE(capture.Contains("missing asset", LogLevel::Exception));
    EXPECT_TRUE(capture.Contains("bad layout", LogLevel::Exception));
}

TEST_F(ScenesTest, TemplateCopiesGoUnderTheirParentPlacedBeforeTheyWake) {
    Scenes().Templates().Register("Pin", [](GameObject& root) {
        GameObject::Create("Body", &root.GetTransform()).GetTransform().SetLocalPosition({0, 1, 0});
    });
    GameObject& board = GameObject::Create("Board");
    board.GetTransform().SetPosition({10, 0, 0});
    // The position is in world space: with Board at x = 10, a pin at (11, 0, 2) gets the local
    // position (1, 0, 2), and Body, 1 above its root, ends up at (11, 1, 2).
    GameObject* pin =
        Scenes().Templates().Instantiate("Pin", &board.GetTransform(), {11, 0, 2}, Quaternion::Identity());
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->Name(), "Pin");
    EXPECT_EQ(pin->Parent(), &board);
    EXPECT_EQ(pin->GetTransform().LocalPosition(), Vector3(1, 0, 2));
    EXPECT_EQ(pin->GetTransform().Find("Body")->Position(), Vector3(11, 1, 2));
    // An unknown template name gives null, not an exception.
    EXPECT_EQ(Instantiate("Nothing"), nullptr);
}

} // namespace
} // namespace pr
