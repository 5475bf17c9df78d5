/*
 * Checks helpers that walk or change a transform's children, build its path name, find the nearest
 * of several transforms and decide whether one point can see another. Destruction is deferred:
 * children leave their parent at once, but the objects live until the frame ends, so the tests
 * hold them in Ref and run a frame before expecting them gone. The visibility test runs from a
 * table in which each row switches the wall and the target's collider on or off.
 */
#include "foundation/utilities/extensions/TransformExtensions.h"

#include "platform/scene/Ref.h"
#include "platform/world/ColliderComponent.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TransformExtensionsTest = pr::test::EngineFixture;

// Has no content; its presence is what DestroyAllChildren selects by.
struct Marker final : pr::Component {};

pr::GameObject& Child(pr::GameObject& parent, std::string name) {
    return pr::GameObject::Create(std::move(name), &parent.GetTransform());
}

TEST_F(TransformExtensionsTest, RemoveAllChildrenEmptiesAtOnceLastFirstAndDestroysAtTheEndOfTheFrame) {
    auto& container = pr::GameObject::Create("Container");
    // A Ref turns false once its object is destroyed, which lets the test ask about the objects
    // after the frame without touching freed memory.
    pr::Ref<pr::GameObject> a = Child(container, "A"), b = Child(container, "B"), c = Child(container, "C");
    std::string visited;
    // The callback is asked about each child and returns true to have it removed. It also records
    // the names, which shows the walk going from the last child to the first.
    TransformExtensions::RemoveAllChildren(&container.GetTransform(), [&](pr::GameObject& child) {
        visited += child.Name();
        return true;
    });
    EXPECT_EQ(visited, "CBA");
    EXPECT_EQ(container.ChildCount(), 0u);
    EXPECT_TRUE(a && b && c) << "the objects live until the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(a || b || c);
}

TEST_F(TransformExtensionsTest, RemoveAllChildrenWithAFilterKeepsTheOthersInOrder) {
    auto& container = pr::GameObject::Create("Bar");
    for (const char* name : {"keep1", "drop1", "keep2", "drop2"})
        Child(container, name);
    // Only children for which the filter returns true go. Of keep1 drop1 keep2 drop2 the two kept
    // ones move up to places 0 and 1.
    TransformExtensions::RemoveAllChildren(
        &container.GetTransform(), [](pr::GameObject& child) { return child.Name().starts_with("drop"); });
    ASSERT_EQ(container.ChildCount(), 2u);
    EXPECT_EQ(container.GetChild(0).Name(), "keep1");
    EXPECT_EQ(container.GetChild(1).Name(), "keep2");
    // A null parent is accepted and nothing happens.
    TransformExtensions::RemoveAllChildren(nullptr);
}

TEST_F(TransformExtensionsTest, FullHierarchyNameRunsFromTheRoot) {
    auto& canvas = pr::GameObject::Create("Canvas");
    auto& button = Child(Child(canvas, "Panel"), "Button");
    EXPECT_EQ(TransformExtensions::GetFullHierarchyName(&button.GetTransform()), "Canvas->Panel->Button");
    EXPECT_EQ(TransformExtensions::GetFullHierarchyName(&button.GetTransform(), "/"), "Canvas/Panel/Button");
    EXPECT_EQ(TransformExtensions::GetFullHierarchyName(&canvas.GetTransform()), "Canvas");
    // Null gives an empty optional, which a caller can tell apart from an empty name.
    EXPECT_EQ(TransformExtensions::GetFullHierarchyName(nullptr), std::nullopt);
    // The path starts below the given transform, so Canvas is not part of it, and the order of its
    // parts matters.
    EXPECT_EQ(TransformExtensions::GetChildWithName(canvas.GetTransform(), "Panel/Button"), &button);
    EXPECT_EQ(TransformExtensions::GetChildWithName(canvas.GetTransform(), "Button/Panel"), nullptr);
}

TEST_F(TransformExtensionsTest, NearestTransformSkipsItselfAndTakesTheFirstOfEqualDistances) {
    auto& self = pr::GameObject::Create("Self");
    auto& east = pr::GameObject::Create("East");
    auto& west = pr::GameObject::Create("West");
    auto& far = pr::GameObject::Create("Far");
    east.GetTransform().SetPosition({1, 0, 0});
    west.GetTransform().SetPosition({-1, 0, 0});
    far.GetTransform().SetPosition({0, 0, 5});
    pr::Transform& from = self.GetTransform();
    // The list holds the starting transform itself, at distance 0, which must be passed over. West
    // and East are both 1 away, and West wins because it comes first in the list; Far is 5 away.
    EXPECT_EQ(TransformExtensions::GetNearestTransform(
                  from, {&from, &far.GetTransform(), &west.GetTransform(), &east.GetTransform()}),
              &west.GetTransform());
    EXPECT_EQ(TransformExtensions::GetNearestTransform(from, {&far.GetTransform()}), &far.GetTransform());
    // With no candidates the result is null.
    EXPECT_EQ(TransformExtensions::GetNearestTransform(from, {}), nullptr);
    EXPECT_TRUE(TransformExtensions::IsInRange(from, east.GetTransform(), 1.01f));
    // East is exactly 1 away, and a distance equal to the range is not inside it.
    EXPECT_FALSE(TransformExtensions::IsInRange(from, east.GetTransform(), 1.0f)) << "the range is strict";
}

TEST_F(TransformExtensionsTest, DestroyAllChildrenSparesTheParentAndReachesInactiveObjects) {
    auto& parent = pr::GameObject::Create("Parent");
    // The parent carries the component as well, so the test would notice if the search took in the
    // parent itself.
    parent.AddComponent<Marker>();
    auto& hidden = Child(parent, "Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    // Deep lies two levels down under an inactive object, so it is reached only if the search goes
    // through inactive branches.
    pr::Ref<pr::GameObject> deep = Child(hidden, "Deep");
    deep->AddComponent<Marker>();
    pr::Ref<pr::GameObject> plain = Child(parent, "Plain");
    pr::Ref<pr::GameObject> hiddenRef = hidden;

    TransformExtensions::DestroyAllChildren<Marker>(&parent.GetTransform());
    RunFrames(1);
    EXPECT_FALSE(hiddenRef || deep);
    EXPECT_TRUE(plain) << "objects without the component stay";
    // Plain is the child that is left.
    EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(TransformExtensionsTest, SetParentAndResetTransformZeroesTheLocalPlacement) {
    auto& parent = pr::GameObject::Create("Parent");
    parent.GetTransform().SetPosition({3, 0, 0});
    auto& item = pr::GameObject::Create("Item");
    item.GetTransform().SetPosition({1, 2, 3});
    // The item starts with a position and a scale that both differ from the reset values, so each
    // has to be changed for the test to pass.
    item.GetTransform().SetLocalScale({2, 2, 2});
    TransformExtensions::SetParentAndResetTransform(item.GetTransform(), &parent.GetTransform());
    EXPECT_EQ(item.GetTransform().Parent(), &parent.GetTransform());
    // A local position of zero under a parent at x = 3 gives the world position (3, 0, 0); the
    // item's old place is not kept.
    EXPECT_EQ(item.GetTransform().Position(), (pr::Vector3{3, 0, 0}));
    EXPECT_EQ(item.GetTransform().LocalScale(), pr::Vector3::One());
}

// One row of the visibility table. The name becomes part of the test's name, and colliderOnChild
// has an effect only when targetCollider is set.
struct VisibilityCase {
    const char* name;
    bool wall;            // a box between the two points
    bool targetCollider;  // the target carries a sphere
    bool colliderOnChild; // ... on an object under the target
    bool expected;
};

// GoogleTest calls this to print a row in its messages. It is found through the type's namespace,
// so it has to stay beside VisibilityCase.
void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.name; }

// The engine fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class IsVisibleFromPoint : public pr::test::EngineFixture,
                           public testing::WithParamInterface<VisibilityCase> {};

// The eye stands inside its own collider, which the line does not hit.
TEST_P(IsVisibleFromPoint, SeesTheTargetUnlessSomethingElseStandsBetween) {
    const VisibilityCase& c = GetParam();
    auto& eye = pr::GameObject::Create("Eye");
    // The eye is at the origin, the centre of this sphere, so the line of sight starts inside it.
    eye.AddComponent<pr::ColliderComponent>(pr::ColliderComponent::Sphere({}, 0.5f));
    auto& target = pr::GameObject::Create("Target");
    target.GetTransform().SetPosition({10, 0, 0});
    if (c.targetCollider) {
        pr::GameObject& holder = c.colliderOnChild ? Child(target, "Body") : target;
        // The sphere has radius 1 around x = 10, so a line from the origin meets it at x = 9,
        // before it reaches the target's position. A hit on the target or on an object under it
        // still counts as seeing the target.
        holder.AddComponent<pr::ColliderComponent>(pr::ColliderComponent::Sphere({}, 1.0f));
    }
    if (c.wall) {
        auto& wall = pr::GameObject::Create("Wall");
        // Halfway along the line from x = 0 to x = 10, so the wall is met before the target.
        wall.GetTransform().SetPosition({5, 0, 0});
        wall.AddComponent<pr::ColliderComponent>(pr::ColliderComponent::Box({}, {1, 4, 4}));
    }
    RunFixedSteps(1);
    EXPECT_EQ(TransformExtensions::IsVisibleFromPoint(eye.GetTransform(), target.GetTransform()), c.expected);
}

// The first and last rows have a target without a collider: an empty line counts as visible, while
// a wall blocks it even though the target itself cannot be hit. The function at the end names each
// test after its row; such names must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, IsVisibleFromPoint,
                         testing::Values(VisibilityCase{"NothingOnTheLine", false, false, false, true},
                                         VisibilityCase{"TargetHitFirst", false, true, false, true},
                                         VisibilityCase{"TargetsChildHitFirst", false, true, true, true},
                                         VisibilityCase{"WallBeforeTarget", true, true, false, false},
                                         VisibilityCase{"WallBeforeAPointWithoutCollider", true, false, false,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
