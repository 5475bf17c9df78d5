/*
 * Checks the order in which component callbacks arrive as objects are created, switched on and
 * off, run through frames and destroyed. Recorders append "name.Callback" strings to a shared log;
 * a test acts, advances the engine by hand with RunFrames, then compares what log.Take() hands
 * over, which also empties the log for the next step. Frames last 1/60 s and fixed steps 1/50 s,
 * so whether FixedUpdate shows up depends on how many frames have already run in that test.
 */
#include "platform/log/LogCapture.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/GameObject.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

namespace pr {
namespace {

using test::CallLog;
using test::CallRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public test::EngineFixture {
protected:
    CallLog log;
};

/// Runs a callable in its Update, for objects that act during the frame.
class UpdateAction : public Component {
public:
    explicit UpdateAction(std::function<void()> action) : _action(std::move(action)) {}

protected:
    void Update() override {
        // The action is moved out and the member nulled before the call, so it runs in one Update
        // and later frames find it empty. An action that spawns an object therefore spawns one,
        // not one per frame.
        if (_action) std::exchange(_action, nullptr)();
    }

private:
    std::function<void()> _action;
};

TEST_F(Lifecycle, CallsComeInFrameOrderFromCreationToDestroy) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<CallRecorder>(log, "a");
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake", "a.OnEnable"));

    // The first frame (1/60 s) holds no fixed step (1/50 s); the second holds one.
    RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));

    // Destroy is deferred: nothing is logged at the call, and the object still gets a full third
    // frame (the 40 ms step falls in it, hence FixedUpdate) before OnDisable and OnDestroy at its
    // end.
    Destroy(object);
    EXPECT_THAT(log.Take(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(log.Take(),
                ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    RunFrames(1);
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Lifecycle, InactiveParentHoldsBackAwakeAndActivationFollowsTheHierarchy) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    // The child's own flag stays on; it is inactive just through its parent. That is enough for
    // two whole frames to pass without even Awake.
    GameObject& child = GameObject::Create("child", &parent.GetTransform());
    child.AddComponent<CallRecorder>(log, "child");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    RunFrames(2);
    EXPECT_THAT(log.Take(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("child.Awake", "child.OnEnable"));
    parent.SetActive(false);
    EXPECT_THAT(log.Take(), ElementsAre("child.OnDisable"));
    EXPECT_EQ(child.DeactivationCount(), 1u);

    // A child switched off on its own stays off when the parent comes back.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(log.Take(), IsEmpty());
    child.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("child.OnEnable"));

    // Start was held back until a frame in which the child is active, and it precedes even
    // FixedUpdate in that frame.
    RunFrames(1);
    EXPECT_THAT(log.Take(),
                ElementsAre("child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentWakesButTakesNoFrameCallsUntilEnabled) {
    GameObject& object = GameObject::Create("a");
    CallRecorder* recorder = nullptr;
    {
        // The scope holds back waking until it closes, which lets SetEnabled(false) act before
        // OnEnable would be sent. Without it AddComponent would log Awake and OnEnable at once, as
        // in the first test.
        ConstructionScope construction(Scenes().GetLifecycle());
        recorder = &object.AddComponent<CallRecorder>(log, "a");
        recorder->SetEnabled(false);
    }
    EXPECT_THAT(log.Take(), ElementsAre("a.Awake"));
    RunFrames(2);
    EXPECT_THAT(log.Take(), IsEmpty());

    // Enabling sends OnEnable inside the call, but Start still waits for the next frame.
    recorder->SetEnabled(true);
    EXPECT_THAT(log.Take(), ElementsAre("a.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    GameObject& spawner = GameObject::Create("spawner");
    spawner.AddComponent<UpdateAction>([this] {
        GameObject::Create("late").AddComponent<CallRecorder>(log, "late");
        log.calls.push_back("spawned");
    });
    RunFrames(1);
    // Awake and OnEnable run inside AddComponent, so they come before "spawned". The rest of that
    // frame passes the new object by: no Start, Update or LateUpdate.
    EXPECT_THAT(log.Take(), ElementsAre("late.Awake", "late.OnEnable", "spawned"));
    RunFrames(1);
    EXPECT_THAT(log.Take(), ElementsAre("late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

/// Looks for its child's component as it wakes, as authored objects do.
class FindsChildOnAwake : public Component {
public:
    bool foundChild = false;

protected:
    void Awake() override { foundChild = GetGameObject().GetComponentInChildren<CallRecorder>() != nullptr; }
};

TEST_F(Lifecycle, TemplateComponentsWakeOnceTheWholeTreeExists) {
    Scenes().Templates().Register("Pair", [this](GameObject& root) {
        // This component is added while the root has no child yet, so foundChild can be true only
        // if Awake waits until the builder is through. The log agrees: "built" comes before
        // "child.Awake".
        root.AddComponent<FindsChildOnAwake>();
        GameObject& child = GameObject::Create("child", &root.GetTransform());
        child.AddComponent<CallRecorder>(log, "child");
        log.calls.push_back("built");
    });
    GameObject* copy = Instantiate("Pair");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetComponent<FindsChildOnAwake>()->foundChild);
    EXPECT_THAT(log.Take(), ElementsAre("built", "child.Awake", "child.OnEnable"));
}

class ThrowsOnUpdate : public Component {
protected:
    void Update() override { throw std::runtime_error("broken counter"); }
};

TEST_F(Lifecycle, FailingCallIsLoggedAndTheOthersStillRun) {
    LogCapture capture;
    GameObject::Create("bad").AddComponent<ThrowsOnUpdate>();
    GameObject::Create("good").AddComponent<CallRecorder>(log, "good");
    // Drops the Awake and OnEnable entries so that the list below starts with the first frame.
    log.Take();
    RunFrames(2);
    EXPECT_THAT(log.Take(), ElementsAre("good.Start", "good.Update", "good.LateUpdate", "good.FixedUpdate",
                                        "good.Update", "good.LateUpdate"));
    // One exception for each of the two frames: a throw does not stop the component from being
    // updated again. The logged text also names the object it came from.
    EXPECT_EQ(capture.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(capture.Contains("broken counter", LogLevel::Exception));
    EXPECT_TRUE(capture.Contains("\"bad\"", LogLevel::Exception));
}

TEST_F(Lifecycle, FocusReachesOnlyEnabledComponentsOncePerChange) {
    GameObject::Create("on").AddComponent<CallRecorder>(log, "on");
    GameObject::Create("off").AddComponent<CallRecorder>(log, "off").SetEnabled(false);
    log.Take();
    GetEngine().SetApplicationFocus(false);
    // Focus is already lost here, so the repeat reports nothing: three calls give two callbacks.
    GetEngine().SetApplicationFocus(false);
    GetEngine().SetApplicationFocus(true);
    EXPECT_THAT(log.Take(), ElementsAre("on.Unfocus", "on.Focus"));
}

} // namespace
} // namespace pr
