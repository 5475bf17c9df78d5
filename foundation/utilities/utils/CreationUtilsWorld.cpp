// The world half of CreationUtils: sprites and primitive shapes.
#include "foundation/utilities/utils/CreationUtils.h"

#include "platform/render/FlatMesh.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/world/ColliderComponent.h"

#include <cmath>
#include <numbers>

namespace Utils {

namespace {
/// Depth moved per step of sorting order: far below the board's own spacing of heights.
constexpr float kDepthPerSortingStep = 1e-4f;
// Points in a full circle, one every 11.25 degrees. Stadium halves this number for each of its
// ends, so it has to stay even.
constexpr int kRoundSegments = 32;

// Points run from angle 0 towards positive y: with radius 0.5, point 0 is (0.5, 0) and point 8 is
// (0, 0.5). The loop stops before a full turn, so the first point is not repeated at the end.
std::vector<pr::Vector2> Disc(float radius) {
    std::vector<pr::Vector2> outline;
    for (int i = 0; i < kRoundSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundSegments;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

/// A bar of `length` along local z with round ends of `radius`.
std::vector<pr::Vector2> Stadium(float radius, float length) {
    std::vector<pr::Vector2> outline;
    // Distance from the middle to the centre of each round end. Length 2 and radius 0.5 give 0.5,
    // so the tips lie at -1 and 1. The length must be at least twice the radius, or the ends would
    // cross.
    const float half = length / 2 - radius;
    // The upper end, from (0.5, 0.5) over (0, 1) to (-0.5, 0.5) for the capsule. Both end points
    // are included, 17 in all, because the straight sides are simply the lines from one end's last
    // point to the other's first.
    for (int i = 0; i <= kRoundSegments / 2; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / (kRoundSegments / 2);
        outline.push_back({radius * std::cos(angle), half + radius * std::sin(angle)});
    }
    for (int i = 0; i <= kRoundSegments / 2; ++i) {
        // Adding 1 starts the lower end half a turn on, at (-0.5, -0.5), so the outline goes on in
        // the same direction and closes at (0.5, -0.5).
        const float angle = std::numbers::pi_v<float> * (1 + static_cast<float>(i) / (kRoundSegments / 2));
        outline.push_back({radius * std::cos(angle), -half + radius * std::sin(angle)});
    }
    return outline;
}

// Corners run in the same direction as the points of Disc and Stadium, centred on the origin.
std::vector<pr::Vector2> Square(float side) {
    const float h = side / 2;
    return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
}

// Outlines are for size 1, centred on the origin; CreatePrimitive scales the object afterwards.
// Dimensions changed here need the same change in ColliderOf, or the collider will no longer match
// the figure.
std::vector<pr::Vector2> OutlineOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
    case PrimitiveType::Cylinder:
        return Disc(0.5f);
    case PrimitiveType::Capsule:
        return Stadium(0.5f, 2);
    case PrimitiveType::Plane:
        return Square(10);
    case PrimitiveType::Cube:
    case PrimitiveType::Quad:
        return Square(1);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which is drawn as a
    // sphere.
    return Disc(0.5f);
}

// Shapes are in the object's local space before scaling, with the dimensions of OutlineOf: the
// capsule has radius 0.5 and height 2 in both.
pr::ShapeGeometry ColliderOf(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return pr::ColliderComponent::Sphere({}, 0.5f);
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
        return pr::ColliderComponent::Capsule({}, 0.5f, 2);
    case PrimitiveType::Cube:
        return pr::ColliderComponent::Box({}, {1, 1, 1});
    case PrimitiveType::Plane:
        // The plane and the quad lie flat in x and z, so their boxes get a small thickness of 0.01
        // along y.
        return pr::ColliderComponent::Box({}, {10, 0.01f, 10});
    case PrimitiveType::Quad:
        return pr::ColliderComponent::Box({}, {1, 0.01f, 1});
    }
    return pr::ColliderComponent::Sphere({}, 0.5f);
}

// The colour goes on the renderer's material and not into the mesh, which is shared by all
// renderers that use its name.
pr::MeshRendererComponent& AddRenderer(pr::GameObject& object, std::string mesh, const pr::Color& color) {
    auto& renderer = object.AddComponent<pr::MeshRendererComponent>(std::move(mesh));
    renderer.GetMaterial().SetColor(color);
    return renderer;
}
} // namespace

// The name comes from the enumerator's number, so a cube is "Primitive.3". Each figure is built
// once, on the first request, and later calls find it in the library.
std::string CreationUtils::PrimitiveMeshName(PrimitiveType primitiveType) {
    const std::string name = "Primitive." + std::to_string(static_cast<int>(primitiveType));
    if (!pr::MeshLibrary::Find(name)) {
        pr::FlatMeshPart part;
        part.outline = OutlineOf(primitiveType);
        part.tinted = true;
        pr::MeshLibrary::Register(std::make_shared<pr::FlatMesh>(name, std::vector<pr::FlatMeshPart>{part}));
    }
    return name;
}

pr::MeshRendererComponent& CreationUtils::CreateSprite(pr::Transform* parent, std::string name,
                                                       std::string sprite, const pr::Vector3& localPosition,
                                                       const pr::Vector3& localScale,
                                                       const pr::Vector3& eulerAngle, int sortingOrder,
                                                       const pr::Color& color) {
    pr::GameObject& object = pr::GameObject::Create(std::move(name));
    pr::Transform& transform = object.GetTransform();
    // Must come before the placement below, so that the local position and scale are relative to
    // the parent. Without a parent the local values are also the world ones, which
    // CreateWorldSprite relies on.
    if (parent) transform.SetParent(parent, false);
    transform.SetLocalPosition(localPosition);
    transform.SetLocalScale(localScale);
    // These are world angles, so the parent has to be in place first; attaching it afterwards with
    // local values kept would add its rotation on top.
    transform.SetEulerAngles(eulerAngle);
    pr::MeshRendererComponent& renderer = AddRenderer(object, std::move(sprite), color);
    // The sign is turned round so that a higher order gets a lower bias: order 5 gives -0.0005 and
    // order -5 gives 0.0005.
    renderer.SetDepthBias(-kDepthPerSortingStep * static_cast<float>(sortingOrder));
    return renderer;
}

pr::MeshRendererComponent& CreationUtils::CreateWorldSprite(std::string name, std::string sprite,
                                                            const pr::Vector3& position,
                                                            const pr::Vector3& localScale,
                                                            const pr::Vector3& eulerAngle, int sortingOrder,
                                                            const pr::Color& color) {
    return CreateSprite(nullptr, std::move(name), std::move(sprite), position, localScale, eulerAngle,
                        sortingOrder, color);
}

pr::GameObject& CreationUtils::CreatePrimitive(const pr::Vector3& position, const pr::Color& color,
                                               PrimitiveType primitiveType, float size) {
    pr::GameObject& object = pr::GameObject::Create("Primitive");
    // PrimitiveMeshName registers the figure if needed, so the mesh is in the library before the
    // renderer is given its name.
    AddRenderer(object, PrimitiveMeshName(primitiveType), color);
    // A caller that wants the shape to take part in collisions has to enable this collider itself.
    object.AddComponent<pr::ColliderComponent>(ColliderOf(primitiveType)).SetEnabled(false);
    // The size multiplies the figure's own dimensions: with size 3 a sphere is 3 across, while a
    // plane is 30.
    object.GetTransform().SetLocalScale({size, size, size});
    object.GetTransform().SetPosition(position);
    return object;
}

} // namespace Utils
