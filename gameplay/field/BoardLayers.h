#pragma once

#include <string_view>

/// The named layers of the board's objects, which the level camera can hide.
class BoardLayers {
public:
    static constexpr std::string_view Pins = "Pins";
    static constexpr std::string_view Ropes = "Ropes";
    static constexpr int PinsLayer = 8;
    static constexpr int RopesLayer = 9;

    /// Names both layers, and lets held pins pass over other pins in the physics world.
    static void Define();
};
