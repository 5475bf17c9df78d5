#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/MaterialSlot.h"
#include "platform/scene/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace pr {

/// What the board draws for the rope on the same object: the material it is drawn with and the
/// path along its particles, ready for a ribbon.
class RopeRendererComponent : public Component {
public:
    explicit RopeRendererComponent(std::shared_ptr<Material> material = nullptr)
        : _material(std::move(material)) {}

    const std::shared_ptr<Material>& SharedMaterial() const { return _material.SharedMaterial(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material.SetSharedMaterial(std::move(material));
    }
    Material& GetMaterial() { return _material.GetMaterial(); }
    /// The particles' world positions in rope order, read now (empty while the rope is in no solver).
    const std::vector<Vector3>& PathPoints();
    /// Half the rope's thickness.
    float Radius() const;

private:
    MaterialSlot _material;
    std::vector<Vector3> _path;
};

} // namespace pr
