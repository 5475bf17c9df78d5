#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/FlatMesh.h"
#include "platform/render/RendererComponent.h"

#include <array>
#include <vector>

/// The blocker over a marked slot or pin: the two doors of the "blocker" mesh meet over it when
/// closed, stand half apart round a pin when half open, and slide away and fade when open. How far open they
/// are is the float "_Open" of the AnimatorComponent on the same object.
class BlockerRenderer : public pr::RendererComponent {
public:
    BlockerRenderer();

    /// 0 closed to 1 open, from the animator (open when there is none).
    float Openness() const;

    void Render(pr::RenderContext& context) override;

private:
    /// The closed doors, left then right.
    std::array<pr::FlatMeshPart, 2> _doors;
    std::vector<pr::Vector3> _points;
};
