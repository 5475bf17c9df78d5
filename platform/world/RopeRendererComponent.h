#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/ShadeStyle.h"

#include <memory>
#include <utility>
#include <vector>

namespace pr {

/// Draws the rope on the same object as a ribbon along its particles, as thick as the rope, in
/// its material's colour. Game renderers derive from it for their own look (`StyleOf`).
class RopeRendererComponent : public RendererComponent {
public:
    explicit RopeRendererComponent(std::shared_ptr<Material> material = nullptr)
        : RendererComponent(std::move(material)) {}

    /// The particles' world positions in rope order, read now (empty while the rope is in no solver).
    const std::vector<Vector3>& PathPoints();
    /// Half the rope's thickness.
    float Radius() const;

    void Render(RenderContext& context) override;

protected:
    /// The ribbon's look; `pixelsPerUnit` turns world widths into pixels at the rope's depth.
    virtual ShadeStyle StyleOf(float pixelsPerUnit) const;
    /// Drawn before the rope itself (a shadow, a glow); nothing by default.
    virtual void RenderUnder(RenderContext& /*context*/, const std::vector<Vector3>& /*points*/,
                             float /*width*/) {}

private:
    std::vector<Vector3> _path;
};

} // namespace pr
