/*
 * Checks when and in what order scene objects go away. Destroy only marks its target, and the
 * removal happens within the frame that RunFrames then runs, so the tests look at handles before
 * and after that call. CallRecorder components write their lifecycle calls to the fixture's log,
 * which shows how often and in which order they were called.
 */
#include "platform/log/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pr {
namespace {

using test::CallLog;
using test::CallRecorder;
using ::testing::ElementsAre;

class DestroyTest : public test::EngineFixture {
protected:
    // Shared by the recorders of a test. Take also empties it, so a call to Take before the action
    // under test drops the entries made during setup.
    CallLog log;
};

TEST_F(DestroyTest, HandlesReadEmptyOnlyOnceTheFrameHasEnded) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root.GetTransform());
    Ref<GameObject> rootRef(root);
    Ref<GameObject> childRef(child);
    Ref<CallRecorder> recorder(child.AddComponent<CallRecorder>(log, "child"));
    // A handle to the base type, made from the derived one, has to go stale along with it.
    Ref<Component> asBase = recorder;

    Destroy(root);
    EXPECT_TRUE(rootRef);
    EXPECT_TRUE(rootRef->IsDestroyRequested());
    // Until the frame runs, the child's component can still be found in the usual way.
    EXPECT_EQ(recorder.Get(), child.GetComponent<CallRecorder>());

    RunFrames(1);
    // Only the root was passed to Destroy, yet the handles to its child and to the child's
    // component must read empty too.
    for (const Ref<SceneObject>& handle : {Ref<SceneObject>(rootRef), Ref<SceneObject>(childRef),
                                           Ref<SceneObject>(recorder), Ref<SceneObject>(asBase)}) {
        EXPECT_FALSE(handle);
        EXPECT_TRUE(handle == nullptr);
        EXPECT_EQ(handle.Get(), nullptr);
    }
    // Access through a stale handle throws instead of reaching a dead object.
    EXPECT_THROW(recorder->SetEnabled(false), MissingObjectError);
    // Handles keep naming what they pointed at, so two stale handles to one object still match.
    EXPECT_TRUE(Ref<Component>(recorder) == asBase);
    // Both handles equal nullptr by now, but they named different objects and so do not equal each
    // other.
    EXPECT_FALSE(rootRef == childRef);
}

/// Lets its object's children go when it is switched off, as a container emptying itself does.
class ChildReleaser : public Component {
protected:
    // The loop ends because each SetParent call lowers ChildCount by one. Taking the last child
    // leaves the indices of the others unchanged.
    void OnDisable() override {
        Transform& own = GetTransform();
        while (own.ChildCount() > 0)
            own.GetChild(own.ChildCount() - 1).SetParent(nullptr, true);
    }
};

// When box is disabled, item moves out to the scene's top level in the middle of root's
// destruction. It must still go in that frame, and inner must get OnDestroy exactly once, not once
// for each path that leads to it.
TEST_F(DestroyTest, ChildrenLetGoDuringTheirParentsDestroyGoWithIt) {
    GameObject& root = GameObject::Create("root");
    GameObject& box = GameObject::Create("box", &root.GetTransform());
    box.AddComponent<ChildReleaser>();
    GameObject& item = GameObject::Create("item", &box.GetTransform());
    GameObject::Create("inner", &item.GetTransform()).AddComponent<CallRecorder>(log, "inner");
    Ref<GameObject> itemRef(item);
    RunFrames(1);
    log.Take();

    Destroy(root);
    RunFrames(1);
    EXPECT_FALSE(itemRef);
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), 0u);
    auto calls = log.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "inner.OnDestroy"), 1);

    // The same at the scene's end, which destroys root after root until none is left.
    GameObject& second = GameObject::Create("second");
    GameObject::Create(
        "item",
        &GameObject::Create("box", &second.GetTransform()).AddComponent<ChildReleaser>().GetTransform());
    RunFrames(1);
    // Nothing was passed to Destroy this time. While the roots are being destroyed, item becomes a
    // new one, and Shutdown must still come to an end.
    GetEngine().Shutdown();
}

// Covers a repeated request for the object as well as a separate one for its component. All three
// are made before the frame runs, so GetComponent still returns the recorder.
TEST_F(DestroyTest, AskingTwiceDestroysOnce) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<CallRecorder>(log, "a");
    log.Take();
    Destroy(object);
    Destroy(object);
    Destroy(*object.GetComponent<CallRecorder>());
    RunFrames(1);
    auto calls = log.Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.OnDestroy"), 1);
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), 0u);
}

TEST_F(DestroyTest, ComponentGoesAloneAndTheObjectStays) {
    GameObject& object = GameObject::Create("a");
    Ref<CallRecorder> recorder(object.AddComponent<CallRecorder>(log, "a"));
    log.Take();
    Destroy(*recorder);
    RunFrames(1);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object.GetComponent<CallRecorder>(), nullptr);
    // The one component left is the Transform.
    EXPECT_EQ(object.ComponentCount(), 1u);
    // A component marked before its first frame still gets Start and both updates in that frame.
    // OnDisable and OnDestroy come after them.
    EXPECT_THAT(log.Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

// The request is turned down with a logged error and not an exception, so the capture has to exist
// before Destroy is called.
TEST_F(DestroyTest, TransformCannotGoWithoutItsObject) {
    LogCapture capture;
    GameObject& object = GameObject::Create("a");
    Destroy(object.GetTransform());
    RunFrames(1);
    EXPECT_TRUE(capture.Contains("cannot be destroyed", LogLevel::Error));
    EXPECT_EQ(&object.GetTransform().GetGameObject(), &object);
}

/// Takes another object with it when it goes, as dispose chains do.
class DestroysPartner : public Component {
public:
    explicit DestroysPartner(GameObject& partner) : _partner(partner) {}

protected:
    void OnDestroy() override {
        // The partner may have gone first, in which case the handle yields null and there is
        // nothing to request.
        if (GameObject* partner = _partner.Get()) Destroy(*partner);
    }

private:
    Ref<GameObject> _partner;
};

TEST_F(DestroyTest, DestroyAskedForWhileDestroyingHappensInTheSameFrame) {
    GameObject& partner = GameObject::Create("partner");
    Ref<GameObject> partnerRef(partner);
    GameObject::Create("first").AddComponent<DestroysPartner>(partner);
    // The object named first was created last, so it is at the back of the root list.
    Destroy(*Scenes().ActiveScene()->RootObjects().back());
    // The partner's request is made only from OnDestroy, while removal is already under way. A
    // single frame must handle it as well.
    RunFrames(1);
    EXPECT_FALSE(partnerRef);
    EXPECT_EQ(Scenes().ActiveScene()->RootCount(), 0u);
}

} // namespace
} // namespace pr
