#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"

#include <memory>
#include <optional>
#include <vector>

namespace pr {

/// Where a mesh renderer's shadow falls: along `lightDirection` onto the plane at `groundHeight`.
struct MeshShadow {
    float groundHeight = 0;
    /// Points down; the sideways part moves the shadow away from the light as the object rises.
    Vector3 lightDirection{0.35f, -1, -0.45f};
    ShadowStyle style;
};

/// Draws a flat mesh at its object's transform (position, rotation and scale), each part shaded
/// in its colour, optionally times the material's main colour, and optionally casting a soft
/// shadow on a ground plane. Derived renderers change the colouring through `StyleOf`.
class MeshRendererComponent : public RendererComponent {
public:
    MeshRendererComponent() = default;
    explicit MeshRendererComponent(std::shared_ptr<const Mesh> mesh,
                                   std::shared_ptr<Material> material = nullptr)
        : RendererComponent(std::move(material)), _mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    /// Null shows nothing.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    const std::optional<MeshShadow>& Shadow() const { return _shadow; }
    void SetShadow(std::optional<MeshShadow> shadow) { _shadow = std::move(shadow); }

    void Render(RenderContext& context) override;

protected:
    /// The look of one part; `pixelsPerUnit` turns world widths into pixels at the part's depth.
    virtual ShadeStyle StyleOf(const MeshPart& part, float pixelsPerUnit) const;
    /// The part's colour after the material: tinted parts take the main colour.
    Color ColorOf(const MeshPart& part) const;

private:
    void TransformOutline(const MeshPart& part);

    std::shared_ptr<const Mesh> _mesh;
    std::optional<MeshShadow> _shadow;
    std::vector<Vector3> _points;
};

} // namespace pr
