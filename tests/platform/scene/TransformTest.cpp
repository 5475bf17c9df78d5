/*
 * Checks how a transform's world placement follows from its parents, and how reparenting, sibling
 * order and path search behave. The fixture builds one parent with a position, a rotation and a
 * scale, and one child with a local offset, and the tests work from that pair. Placements are
 * compared within a tolerance, while hierarchy links are compared by address.
 */
#include "platform/log/LogCapture.h"
#include "platform/scene/GameObject.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pr {
namespace {

using ::testing::ElementsAre;

// Rotations go through floating-point arithmetic, so exact equality would fail on rounding. The
// whole vector is printed with each component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << actual;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << actual;
}

class TransformTest : public test::EngineFixture {
protected:
    TransformTest() {
        parent.SetPosition({1, 2, 3});
        parent.SetRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        // With false the child keeps its local values instead of its world placement, so it takes
        // on the parent's rotation and scale. The next line then sets the offset within the
        // parent.
        child.SetParent(&parent, false);
        child.SetLocalPosition({1, 0, 0});
    }

    test::CallLog log;
    // These initializers run after the base fixture is constructed and before the constructor
    // body, so both objects exist when the body links them.
    Transform& parent = GameObject::Create("parent").GetTransform();
    Transform& child = GameObject::Create("child").GetTransform();
};

TEST_F(TransformTest, WorldPlacementComposesParentRotationScaleAndPosition) {
    // Turning 90 degrees about +y takes +x to -z; the parent's scale doubles the offset.
    ExpectNear(child.Position(), {1, 2, 1});
    // Right is a direction: the parent turns it, but its scale of 2 does not lengthen it.
    ExpectNear(child.Right(), {0, 0, -1});
    for (const Vector3& point : {Vector3{0, 0, 0}, Vector3{1, -2, 3}, Vector3{-4, 0.5f, 7}}) {
        ExpectNear(child.InverseTransformPoint(child.TransformPoint(point)), point);
        ExpectNear(child.LocalToWorldMatrix().MultiplyPoint(point), child.TransformPoint(point));
    }
    // Setting a world position solves for the local one: (5, 5, 5) less (1, 2, 3) is (4, 3, 2),
    // turned back it is (-2, 3, 4), and halved it is (-1, 1.5, 2).
    child.SetPosition({5, 5, 5});
    ExpectNear(child.Position(), {5, 5, 5});
    ExpectNear(child.LocalPosition(), parent.InverseTransformPoint({5, 5, 5}));
}

struct ReparentCase {
    bool worldPositionStays;
    Vector3 expectedLocal;
    Vector3 expectedWorld;
};

class TransformReparent : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(TransformReparent, KeepsWorldOrLocalPlacementAsAsked) {
    Transform& other = GameObject::Create("other").GetTransform();
    other.SetPosition({10, 0, 0});
    child.SetParent(&other, GetParam().worldPositionStays);
    EXPECT_EQ(child.Parent(), &other);
    ExpectNear(child.LocalPosition(), GetParam().expectedLocal);
    ExpectNear(child.Position(), GetParam().expectedWorld);
}

// The child starts at world (1, 2, 1). Keeping that under a parent at x = 10 needs local (-9, 2,
// 1); keeping local (1, 0, 0) instead moves it to world (11, 0, 0).
INSTANTIATE_TEST_SUITE_P(Cases, TransformReparent,
                         ::testing::Values(ReparentCase{true, {-9, 2, 1}, {1, 2, 1}},
                                           ReparentCase{false, {1, 0, 0}, {11, 0, 0}}));

TEST_F(TransformTest, RefusesToBecomeAChildOfItsOwnDescendant) {
    LogCapture capture;
    // Accepting this would close a loop in which neither transform has a root above it. The call
    // is refused with an error and both links stay as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_TRUE(capture.Contains("own descendant", LogLevel::Error));
}

TEST_F(TransformTest, SiblingOrderAndPathSearch) {
    Transform& second = GameObject::Create("second", &parent).GetTransform();
    Transform& third = GameObject::Create("third", &parent).GetTransform();
    GameObject::Create("leaf", &second);
    // The order goes from child, second, third to third, child, second, and after SetAsLastSibling
    // to third, second, child.
    third.SetAsFirstSibling();
    EXPECT_EQ(&parent.GetChild(0), &third);
    EXPECT_EQ(child.GetSiblingIndex(), 1);
    child.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(2), &child);
    EXPECT_EQ(parent.Find("second/leaf")->GetGameObject().Name(), "leaf");
    EXPECT_EQ(parent.Find("second/none"), nullptr);
    // A plain name matches direct children, not deeper ones; a grandchild needs its path.
    EXPECT_EQ(parent.Find("leaf"), nullptr);
    EXPECT_TRUE(parent.Find("second/leaf")->IsChildOf(parent));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisables) {
    child.GetGameObject().AddComponent<test::CallRecorder>(log, "child");
    Transform& shelf = GameObject::Create("shelf").GetTransform();
    shelf.GetGameObject().SetActive(false);
    log.Take();
    // Reparenting changes the active state at once, without a frame between: OnDisable on moving
    // under the inactive shelf, OnEnable on becoming a root again.
    child.SetParent(&shelf);
    EXPECT_FALSE(child.GetGameObject().ActiveInHierarchy());
    child.SetParent(nullptr);
    EXPECT_THAT(log.Take(), ElementsAre("child.OnDisable", "child.OnEnable"));
    EXPECT_EQ(child.GetGameObject().GetScene(), parent.GetGameObject().GetScene());
}

} // namespace
} // namespace pr
