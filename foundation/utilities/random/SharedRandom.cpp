/*
 * All draws and InitState go through the one Generator, so each draw advances the sequence the
 * others see, and reseeding restarts it for all.
 */
#include "foundation/utilities/random/SharedRandom.h"

namespace {
// Steps of the closed unit interval: 2^24 keeps every step a float.
constexpr std::uint32_t UnitSteps = 1u << 24;
} // namespace

std::mt19937& SharedRandom::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void SharedRandom::InitState(std::uint32_t seed) { Generator().seed(seed); }

std::int32_t SharedRandom::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // The distribution includes its upper end, so max is lowered by one.
    const std::int64_t last = static_cast<std::int64_t>(max) - 1;
    return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(min, last)(Generator()));
}

float SharedRandom::Range(float min, float max) { return min + (max - min) * Value(); }

float SharedRandom::Value() {
    // Both ends can be drawn: step 0 gives 0.0 and step 2^24 gives exactly 1.0.
    const std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, UnitSteps)(Generator());
    return static_cast<float>(step) / static_cast<float>(UnitSteps);
}
