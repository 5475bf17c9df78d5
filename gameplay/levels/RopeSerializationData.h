#pragma once

#include "platform/math/Vector4.h"

#include <cstddef>
#include <vector>

/// The stored particle state of one rope element: entry i belongs to the rope's i-th particle once
/// the rope has been brought to its maximum length; the fourth component is carried as stored.
struct RopeSerializationData {
    std::vector<pr::Vector4> Positions;
    std::vector<pr::Vector4> Velocities;

    RopeSerializationData() = default;
    /// Both arrays with `arraysLength` zero entries.
    explicit RopeSerializationData(size_t arraysLength) : Positions(arraysLength), Velocities(arraysLength) {}
    bool operator==(const RopeSerializationData&) const = default;
};
