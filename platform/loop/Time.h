#pragma once

#include <cstdint>

namespace pr {

class IClock;

/// The frame loop's view of time, kept by the engine and read through `Time`.
struct TimeState {
    const IClock* clock = nullptr;
    int64_t frameCount = 0;
    /// Game time at the start of the current frame, and the frame's share of it (FrameTiming units).
    int64_t gameUnits = 0;
    int64_t deltaUnits = 0;
    int64_t unscaledGameUnits = 0;
    int64_t unscaledDeltaUnits = 0;
    /// Game time of the latest fixed step.
    int64_t fixedUnits = 0;
    bool inFixedStep = false;
    float timeScale = 1.0f;
};

/// What game code reads about time. Inside a fixed step the delta is the fixed step and the game
/// time is the fixed time, as physics code expects. All zero while no engine runs.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    /// Seconds of game time since the engine started.
    static double GameTime();
    static double UnscaledGameTime();
    static double FixedTime();
    /// Real seconds since the clock started, read from the clock at the moment of asking.
    static double RealtimeSinceStartup();
    /// The number of the current frame; the first frame is 1.
    static int64_t FrameCount();
    /// Always 1: the game never changes it.
    static float TimeScale();
    static bool InFixedStep();

    /// The engine shows its state here for as long as it runs.
    static void Attach(const TimeState* state);
    static void Detach(const TimeState* state);
};

} // namespace pr
