#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/RendererComponent.h"

#include <vector>

/// The blocker over a marked slot or pin: two shaded doors that meet over it when closed, stand
/// half apart round a pin when half open, and slide away and fade when open. How far open they
/// are is the float "_Open" of the AnimatorComponent on the same object.
class BlockerRenderer : public pr::RendererComponent {
public:
    explicit BlockerRenderer(float radius) : _radius(radius) {}

    /// 0 closed to 1 open, from the animator (open when there is none).
    float Openness() const;

    void Render(pr::RenderContext& context) override;

private:
    float _radius;
    std::vector<pr::Vector2> _door;
    std::vector<pr::Vector3> _points;
};
