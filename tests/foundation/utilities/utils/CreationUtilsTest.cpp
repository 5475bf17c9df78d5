/*
 * Checks the helpers that build ready-made objects in the scene: UI sprites and labels under a
 * parent, coloured primitives, and sprites placed in the world. The tests read the created
 * components back and compare name, placement, colour and parent. The engine fixture supplies the
 * surroundings these objects live in. The UI helpers return the transform or the text, the
 * primitive helper the object, and the world sprite helpers the renderer, so the tests reach the
 * rest through GetGameObject.
 */
#include "foundation/utilities/utils/CreationUtils.h"

#include "platform/render/FlatMesh.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/world/ColliderComponent.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Utils::CreationUtils;
using CreationUtilsTest = pr::test::EngineFixture;

TEST_F(CreationUtilsTest, DrawSpriteNamesSizesAndColours) {
    auto& parent = pr::GameObject::CreateWith<pr::RectTransform>("Panel");
    // Moves the parent off the origin, so that an anchored position of (10, 20) can only be
    // relative to it.
    parent.GetTransform().SetPosition({500, 500, 0});
    pr::RectTransform& unnamed =
        CreationUtils::DrawSprite(pr::Color::Red(), parent.GetTransform(), {10, 20}, {30, 40});
    EXPECT_EQ(unnamed.GetGameObject().Name(), "Sprite");
    EXPECT_EQ(unnamed.Parent(), &parent.GetTransform());
    EXPECT_EQ(unnamed.SizeDelta(), pr::Vector2(30, 40));
    EXPECT_EQ(unnamed.AnchoredPosition(), pr::Vector2(10, 20));
    EXPECT_EQ(unnamed.GetGameObject().GetComponent<pr::UIImage>()->GetColor(), pr::Color::Red());

    // The overload with a text takes a sprite instead of a colour, and the image then stays white
    // so that the sprite is not tinted.
    pr::RectTransform& icon = CreationUtils::DrawSprite("coin", parent.GetTransform(), {}, {8, 8}, "Icon");
    EXPECT_EQ(icon.GetGameObject().Name(), "Icon");
    const auto* image = icon.GetGameObject().GetComponent<pr::UIImage>();
    EXPECT_EQ(image->Sprite(), "coin");
    EXPECT_EQ(image->GetColor(), pr::Color::White());
}

TEST_F(CreationUtilsTest, DrawTextUIOverflowsAndAlignsMiddleLeft) {
    auto& parent = pr::GameObject::CreateWith<pr::RectTransform>("Panel");
    pr::Text& label = CreationUtils::DrawTextUI("Score", parent.GetTransform(), {5, 6}, 24, "DejaVuSans");
    EXPECT_EQ(label.GetGameObject().Name(), "Text");
    EXPECT_EQ(label.GetText(), "Score");
    EXPECT_EQ(label.FontSize(), 24);
    EXPECT_EQ(label.Alignment(), pr::TextAnchor::MiddleLeft);
    EXPECT_EQ(label.HorizontalOverflow(), pr::HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.VerticalOverflow(), pr::VerticalWrapMode::Overflow);
    // The cast is unchecked and relies on the label having been created with a RectTransform.
    auto& rect = static_cast<pr::RectTransform&>(label.GetTransform());
    EXPECT_EQ(rect.AnchoredPosition(), pr::Vector2(5, 6));
    // The rectangle has no size, so the text shows only because both overflow modes let it run
    // past the edges.
    EXPECT_EQ(rect.SizeDelta(), pr::Vector2(0, 0));
}

TEST_F(CreationUtilsTest, PrimitivesHaveTheirFigureAnOwnColouredMaterialAndASwitchedOffCollider) {
    using Utils::PrimitiveType;
    // One row for each primitive: the collider it must get and the reach of its mesh from the
    // centre. The plane has a box collider like the cube, but reaches 5 units each way instead of
    // 0.5.
    struct Case {
        PrimitiveType type;
        pr::ShapeType collider;
        float halfWidth, halfDepth; // of the figure seen from above, before scaling
    };
    const Case cases[] = {
        {PrimitiveType::Sphere, pr::ShapeType::Sphere, 0.5f, 0.5f},
        {PrimitiveType::Capsule, pr::ShapeType::Capsule, 0.5f, 1.0f},
        {PrimitiveType::Cube, pr::ShapeType::Box, 0.5f, 0.5f},
        {PrimitiveType::Plane, pr::ShapeType::Box, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        // The size 2 must end up in the scale of the transform only; the mesh outline measured
        // below keeps its unscaled extents.
        pr::GameObject& shape = CreationUtils::CreatePrimitive({1, 2, 3}, pr::Color::Red(), c.type, 2);
        EXPECT_EQ(shape.GetTransform().Position(), pr::Vector3(1, 2, 3));
        EXPECT_EQ(shape.GetTransform().LocalScale(), pr::Vector3(2, 2, 2));
        auto* collider = shape.GetComponent<pr::ColliderComponent>();
        // Stops the test here, because the following lines use the pointer.
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->Enabled());
        EXPECT_EQ(collider->Shape().type, c.collider);
        auto* renderer = shape.GetComponent<pr::MeshRendererComponent>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->GetMaterial().GetColor(), pr::Color::Red());
        // With a material shared between shapes, colouring one would colour the others too.
        EXPECT_TRUE(renderer->Slot().HasInstance()) << "its own material";
        auto mesh = pr::MeshLibrary::Find(renderer->Mesh());
        ASSERT_NE(mesh, nullptr);
        // The outline lies around the origin, so the largest coordinates are the half extents. Its
        // points are two-dimensional and their y holds the depth: a capsule gives 0.5 across and
        // 1.0 along.
        float maxX = 0, maxZ = 0;
        for (pr::Vector2 point : mesh->Parts().at(0).outline)
            maxX = std::max(maxX, point.x), maxZ = std::max(maxZ, point.y);
        EXPECT_NEAR(maxX, c.halfWidth, 1e-4) << static_cast<int>(c.type);
        EXPECT_NEAR(maxZ, c.halfDepth, 1e-4) << static_cast<int>(c.type);
    }
}

TEST_F(CreationUtilsTest, ASpriteSitsUnderItsParentByLocalPlacementAndAHigherOrderDrawsInFront) {
    pr::GameObject& parent = pr::GameObject::Create("Board");
    // With the parent moved and turned, the local position (1, 0, 0) differs from the world
    // position, so the check below shows which of them was set.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    pr::MeshRendererComponent& low = CreationUtils::CreateSprite(
        &parent.GetTransform(), "Low", "star", {1, 0, 0}, {2, 2, 2}, {90, 0, 0}, 0, pr::Color::Green());
    // Made without a parent, so its position is given directly in world space.
    pr::MeshRendererComponent& high = CreationUtils::CreateWorldSprite("High", "star", {5, 0, 5}, {1, 1, 1},
                                                                       {90, 0, 0}, 3, pr::Color::Green());
    EXPECT_EQ(low.GetGameObject().GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(low.GetGameObject().GetTransform().LocalPosition(), pr::Vector3(1, 0, 0));
    // A turn of 90 degrees about X takes (0, 0, 1) to (0, -1, 0), which is why y is expected to be
    // -1.
    const pr::Vector3 up = low.GetGameObject().GetTransform().Rotation() * pr::Vector3(0, 0, 1);
    EXPECT_NEAR(up.y, -1, 1e-5) << "the world rotation is the Euler angles, whatever the parent's";
    EXPECT_EQ(low.Mesh(), "star");
    EXPECT_EQ(high.GetGameObject().GetTransform().Parent(), nullptr);
    EXPECT_EQ(high.GetGameObject().GetTransform().Position(), pr::Vector3(5, 0, 5));
    // Order 3 has to yield a smaller depth bias than order 0; the sign is reversed between the
    // two.
    EXPECT_LT(high.DepthBias(), low.DepthBias()) << "nearer the camera";
}

} // namespace
