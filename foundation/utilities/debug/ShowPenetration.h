#pragma once

#include "platform/scene/Component.h"

/// Shows how deep the colliders within `_radius` of its object reach into the object's own
/// collider: for each overlapping one, a red ray from that collider's position along the way out,
/// as long as the overlap. Drawn every frame in debug builds (we have no editor to draw gizmos in).
class ShowPenetration final : public pr::Component {
public:
    explicit ShowPenetration(float radius = 3, int maxNeighbours = 16)
        : _radius(radius), _maxNeighbours(maxNeighbours) {}

    /// The rays of this frame, drawn as debug lines; how many there were.
    int DrawPenetrations();

protected:
    void Update() override { DrawPenetrations(); }

private:
    float _radius;
    int _maxNeighbours;
};
