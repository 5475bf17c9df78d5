#pragma once

#include <cmath>
#include <cstdint>

namespace pr {

/// The frame loop's fixed numbers. Game time is counted in whole units of 1/300000 s, so a frame of
/// the manual clock (1/60 s) and a fixed step (1/50 s) are both exact and never drift apart.
namespace FrameTiming {
inline constexpr int64_t kUnitsPerSecond = 300'000;
inline constexpr int64_t kFixedStepUnits = 6'000;
inline constexpr int kMaxFixedStepsPerFrame = 5;
/// A slow frame advances game time by at most this much, so the fixed steps always catch up.
inline constexpr int64_t kMaxFrameDeltaUnits = kFixedStepUnits * kMaxFixedStepsPerFrame;
inline constexpr int kDefaultTargetFrameRate = 60;

inline constexpr double ToSeconds(int64_t units) { return static_cast<double>(units) / kUnitsPerSecond; }
inline int64_t FromSeconds(double seconds) { return std::llround(seconds * kUnitsPerSecond); }
inline int64_t FromMilliseconds(int64_t milliseconds) { return milliseconds * (kUnitsPerSecond / 1000); }
} // namespace FrameTiming

} // namespace pr
