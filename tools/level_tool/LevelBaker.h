#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/LevelTemplate.h"

#include <string_view>

/// Settles the ropes of a level with the real solver and stores their particle state in the
/// level. The level is built and started the way the game starts it (the ropes grow to their
/// maximum length through the same restore), on a fresh headless engine of its own, and runs
/// until no particle moves any more (or a time limit passes); each element's state is then taken
/// as its "Positions" and "Velocities". No other engine may be running.
class LevelBaker {
public:
    /// Particles slower than this (world units per second) count as resting.
    static constexpr float RestingSpeed = 0.02f;
    /// Steps in a row every particle must rest for.
    static constexpr int RestingSteps = 25;
    static constexpr double MaxSeconds = 30;

    struct Result {
        LevelTemplate Level;
        int Elements = 0;
        bool Settled = false;
        double Seconds = 0;
    };

    static Result Bake(const LevelTemplate& level, const ColorSchemesSettings& settings,
                       std::string_view levelName);
};
