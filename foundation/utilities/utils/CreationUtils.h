#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>

namespace pr {
class GameObject;
class MeshRendererComponent;
class RectTransform;
class Text;
class Transform;
} // namespace pr

namespace Utils {

/// The primitive shapes, in the engine's numbering (0 is the sphere).
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

/// Objects made in code: interface images and text labels, world sprites and primitive shapes.
class CreationUtils final {
public:
    /// A world sprite: a new object `name` under `parent` (its world position not kept) at the local
    /// position and scale, turned to the world Euler angles (degrees), drawing the flat figure
    /// `sprite` of the mesh library in `color`. A higher `sortingOrder` draws it over lower ones at
    /// the same depth. Returns its renderer.
    static pr::MeshRendererComponent& CreateSprite(pr::Transform* parent, std::string name,
                                                   std::string sprite, const pr::Vector3& localPosition,
                                                   const pr::Vector3& localScale,
                                                   const pr::Vector3& eulerAngle, int sortingOrder,
                                                   const pr::Color& color);
    /// CreateSprite without a parent, at the world position.
    static pr::MeshRendererComponent& CreateWorldSprite(std::string name, std::string sprite,
                                                        const pr::Vector3& position,
                                                        const pr::Vector3& localScale,
                                                        const pr::Vector3& eulerAngle, int sortingOrder,
                                                        const pr::Color& color);
    /// A primitive shape at the world position, scaled `size` on every axis, in its own material of
    /// `color`, with a collider of its shape that is switched off. Seen from above, as the board's
    /// camera sees it: a sphere or cylinder as a disc, a capsule as a rounded bar, a cube, plane or
    /// quad as a square (a plane is 10 units across, as the engine's is).
    static pr::GameObject& CreatePrimitive(const pr::Vector3& position, const pr::Color& color,
                                           PrimitiveType primitiveType = PrimitiveType::Sphere,
                                           float size = 1);
    /// The mesh-library name of a primitive's figure (registered on first use).
    static std::string PrimitiveMeshName(PrimitiveType primitiveType);

    /// A new object `name` ("Sprite" when empty) with an anchored rectangle and an image of `sprite`
    /// in `color`, attached under `parent` without keeping its world position, sized `size` at the
    /// anchored position `pos`.
    static pr::RectTransform& DrawSprite(std::string_view sprite, const pr::Color& color,
                                         pr::Transform& parent, pr::Vector2 pos, pr::Vector2 size,
                                         std::string_view name = {});
    /// Without a sprite: a plain rectangle of colour.
    static pr::RectTransform& DrawSprite(const pr::Color& color, pr::Transform& parent, pr::Vector2 pos,
                                         pr::Vector2 size, std::string_view name = {});
    /// The sprite in white.
    static pr::RectTransform& DrawSprite(std::string_view sprite, pr::Transform& parent, pr::Vector2 pos,
                                         pr::Vector2 size, std::string_view name = {});
    /// A label "Text" at the anchored position, overflowing both ways, aligned middle left.
    static pr::Text& DrawTextUI(std::string textString, pr::Transform& parent, pr::Vector2 anchoredPosition,
                                int fontSize, std::string font);
};

} // namespace Utils
