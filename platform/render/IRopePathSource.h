#pragma once

#include "platform/math/Vector3.h"

#include <vector>

namespace pr {

/// What a rope renderer draws along: a component on the rope's object that knows the rope's
/// particles' world positions in rope order and its half thickness.
class IRopePathSource {
public:
    virtual ~IRopePathSource() = default;
    /// The points as they are now; empty while there is no rope to show.
    virtual const std::vector<Vector3>& PathPoints() = 0;
    /// Half the rope's thickness in world units.
    virtual float Radius() const = 0;
};

} // namespace pr
