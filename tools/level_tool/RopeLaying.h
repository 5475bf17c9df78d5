#pragma once

#include "gameplay/levels/LevelTemplate.h"

#include <vector>

/// Lays every rope element of a level straight from pin to pin as its stored particle state, one
/// rope over another where they cross: a rope of a higher layer is raised over the ropes of lower
/// layers it crosses, so every crossing says which rope lies on top. Ropes laid flat through each
/// other would hook when one of them is moved.
class RopeLaying {
public:
    /// `ropeLayers[i]`: the layer of rope i (higher lies on top).
    static void Lay(LevelTemplate& level, const std::vector<int>& ropeLayers);
    /// The stored height of an element's particle nearest `point` (world x, z), or its particle
    /// radius when it has no stored state.
    /// Heights with every raised stretch (above `floor`) eased in over a few particles each side.
    static std::vector<float> Smoothed(const std::vector<float>& heights, float floor);
    static float HeightNear(const RopeElementTemplate& element, pr::Vector2 point);
};
