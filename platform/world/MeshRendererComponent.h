#pragma once

#include "platform/render/MaterialSlot.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <utility>

namespace pr {

/// What the board draws for an object: a mesh named for the board painter (a figure, a slot
/// state, a pin body) and the material it is drawn with. It is seen while it is enabled on an
/// active object.
class MeshRendererComponent : public Component {
public:
    explicit MeshRendererComponent(std::string mesh = {}, std::shared_ptr<Material> material = nullptr)
        : _mesh(std::move(mesh)), _material(std::move(material)) {}

    const std::string& Mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }
    /// The material bound to the renderer (shared with every renderer bound to it).
    const std::shared_ptr<Material>& SharedMaterial() const { return _material.SharedMaterial(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material.SetSharedMaterial(std::move(material));
    }
    /// This renderer's own copy of its material.
    Material& GetMaterial() { return _material.GetMaterial(); }
    bool IsVisible() const { return IsActiveAndEnabled(); }

private:
    std::string _mesh;
    MaterialSlot _material;
};

} // namespace pr
