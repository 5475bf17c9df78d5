#pragma once

#include "platform/render/Material.h"
#include "platform/render/MaterialSlot.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Component.h"

#include <memory>

namespace pr {

/// Base of everything the render system draws in the world: it holds the material the drawing
/// uses and, each frame and for each camera that shows the object's layer, adds its shapes to the
/// camera's draw list. Only components that are active and enabled are drawn.
class RendererComponent : public Component {
public:
    RendererComponent() = default;
    explicit RendererComponent(std::shared_ptr<Material> sharedMaterial)
        : _material(std::move(sharedMaterial)) {}

    /// The material drawn with; changing a shared one changes every renderer bound to it.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material.SharedMaterial(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material.SetSharedMaterial(std::move(material));
    }
    /// This renderer's own copy of its material, made on first use.
    Material& GetMaterial() { return _material.GetMaterial(); }
    MaterialSlot& Slot() { return _material; }

    /// Moves everything this renderer draws farther along the view (> 0) or nearer (< 0), to settle
    /// the order of things at one height.
    float DepthBias() const { return _depthBias; }
    void SetDepthBias(float bias) { _depthBias = bias; }

    /// Adds this frame's shapes for one camera. The render system calls it.
    virtual void Render(RenderContext& context) = 0;

protected:
    /// The bound material, or null when none was set.
    const Material* DrawMaterial() const { return _material.SharedMaterial().get(); }

private:
    MaterialSlot _material;
    float _depthBias = 0;
};

} // namespace pr
