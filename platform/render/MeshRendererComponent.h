#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/FlatMesh.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/ShadeStyle.h"
#include "platform/render/WorldPainter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pr {

/// Where a mesh renderer's shadow falls: along `lightDirection` onto the plane at `groundHeight`.
struct MeshShadow {
    float groundHeight = 0;
    /// Points down; the sideways part moves the shadow away from the light as the object rises.
    Vector3 lightDirection{0.35f, -1, -0.45f};
    ShadowStyle style;
};

/// Draws the flat mesh of a name from the mesh library at its object's transform (position,
/// rotation and scale), each part shaded in its colour, optionally times the material's main
/// colour, and optionally casting a soft shadow on a ground plane. Swapping the name swaps what
/// it shows; an unknown name draws nothing (logged once). Derived renderers change the colouring
/// through `StyleOf`.
class MeshRendererComponent : public RendererComponent {
public:
    explicit MeshRendererComponent(std::string mesh = {}, std::shared_ptr<Material> material = nullptr)
        : RendererComponent(std::move(material)), _meshName(std::move(mesh)) {}

    /// The mesh's name; empty shows nothing.
    const std::string& Mesh() const { return _meshName; }
    void SetMesh(std::string mesh);
    /// Enabled on an object that is active: drawn by the cameras that show its layer.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    const std::optional<MeshShadow>& Shadow() const { return _shadow; }
    void SetShadow(std::optional<MeshShadow> shadow) { _shadow = std::move(shadow); }

    void Render(RenderContext& context) override;

protected:
    /// The look of one part; `pixelsPerUnit` turns world widths into pixels at the part's depth.
    virtual ShadeStyle StyleOf(const FlatMeshPart& part, float pixelsPerUnit) const;
    /// The part's colour after the material: tinted parts take the main colour.
    Color ColorOf(const FlatMeshPart& part) const;

private:
    const FlatMesh* Resolve();
    void TransformOutline(const FlatMeshPart& part);

    std::string _meshName;
    std::shared_ptr<const FlatMesh> _mesh;
    uint64_t _resolvedGeneration = 0;
    bool _reportedMissing = false;
    std::optional<MeshShadow> _shadow;
    std::vector<Vector3> _points;
};

} // namespace pr
