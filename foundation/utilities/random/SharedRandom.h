#pragma once

#include <cstdint>
#include <random>

/// The uniform generator the game and the utility library draw from, one per process (main thread
/// only). Seeded from the system's entropy at first use; tests seed it for repeatable draws.
class SharedRandom final {
public:
    static void InitState(std::uint32_t seed);

    /// An integer in [min, max), max excluded; min itself when max is not above it.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// A float in [0, 1], both ends included.
    static float Value();

    static std::mt19937& Generator();
};
