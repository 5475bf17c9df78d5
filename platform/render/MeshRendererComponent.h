#pragma once

#include "platform/render/FlatMesh.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/ShadeStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pr {

class Camera;

/// Draws the flat mesh of a name from the mesh library at its object's transform (position,
/// rotation and scale): each part shaded in its colour (times the material's main colour when
/// tinted, its opacity following a material float when it pulses) and the mesh's shadow, if it
/// casts one. Swapping the name swaps what it shows; an unknown name draws nothing (logged once).
class MeshRendererComponent : public RendererComponent {
public:
    explicit MeshRendererComponent(std::string mesh = {}, std::shared_ptr<Material> material = nullptr)
        : RendererComponent(std::move(material)), _meshName(std::move(mesh)) {}

    /// The mesh's name; empty shows nothing.
    const std::string& Mesh() const { return _meshName; }
    void SetMesh(std::string mesh);
    /// Enabled on an object that is active: drawn by the cameras that show its layer.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    void Render(RenderContext& context) override;

    /// The look of one part after the material; `pixelsPerUnit` turns world widths into pixels.
    ShadeStyle StyleOf(const FlatMeshPart& part, float pixelsPerUnit) const;

private:
    const FlatMesh* Resolve();
    void TransformOutline(const FlatMeshPart& part);
    /// Whether the transformed outline lies wholly outside the camera's part of the screen.
    bool IsOffScreen(const Camera& camera) const;

    std::string _meshName;
    std::shared_ptr<const FlatMesh> _mesh;
    uint64_t _resolvedGeneration = 0;
    bool _reportedMissing = false;
    std::vector<Vector3> _points;
};

} // namespace pr
