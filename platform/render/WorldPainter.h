#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ShadeStyle.h"

#include <span>
#include <vector>

namespace pr {

/// A soft dark copy of a shape, moved by a world offset (towards the ground and away from the light).
struct ShadowStyle {
    Color color{0, 0, 0, 0.35f};
    /// World units over which the shadow's edge fades out.
    float softness = 0.05f;
};

/// Puts world-space things into a draw list as seen through a camera: ribbons of a world width,
/// discs and outlines lying in a plane, their soft shadows, and camera-facing sprites. Nearer
/// things come out larger, and each item's depth is its distance along the view. Anything
/// reaching behind the near plane is left out.
class WorldPainter {
public:
    WorldPainter(const Camera& camera, DrawList& list) : _camera(camera), _list(list) {}

    /// The layer of the items added from now on (the camera's mask decides what is drawn).
    void SetLayer(int layer) { _layer = layer; }
    int Layer() const { return _layer; }
    const Camera& ViewCamera() const { return _camera; }

    /// A rope-like ribbon through world points; `depthBias` > 0 pushes it behind things at its depth.
    void Ribbon(std::span<const Vector3> points, float worldWidth, const ShadeStyle& style,
                float depthBias = 0);
    /// A disc of world `radius` in the plane through `center` with the given normal.
    void Disc(const Vector3& center, float radius, const ShadeStyle& style,
              const Vector3& normal = Vector3::Up(), float depthBias = 0);
    /// A flat outline in world space, seen whole from its middle (convex or star-like).
    void Shape(std::span<const Vector3> outline, const ShadeStyle& style, float depthBias = 0);
    void DiscShadow(const Vector3& center, float radius, const Vector3& offset, const ShadowStyle& style,
                    const Vector3& normal = Vector3::Up());
    void ShapeShadow(std::span<const Vector3> outline, const Vector3& offset, const ShadowStyle& style);
    void RibbonShadow(std::span<const Vector3> points, float worldWidth, const Vector3& offset,
                      const ShadowStyle& style);
    /// A textured square facing the camera, `worldSize` across.
    void Sprite(TextureId texture, const Vector3& center, Vector2 worldSize,
                const Color& tint = Color::White(), float depthBias = 0);

    /// Shadows sit this much farther than what casts them, so at equal height they are drawn first.
    static constexpr float kShadowDepthBias = 1e-4f;

private:
    bool Project(std::span<const Vector3> points, const Vector3& offset, float& depth);
    bool ProjectCircle(const Vector3& center, float radius, const Vector3& normal, float& depth);

    const Camera& _camera;
    DrawList& _list;
    int _layer = 0;
    std::vector<Vector2> _screen;
    std::vector<float> _widths;
    std::vector<Vector3> _circle;
};

} // namespace pr
