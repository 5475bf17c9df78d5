/*
 * Holds the haptic patterns in one table, built on first use, and finds them by name. The table
 * and the empty fallback are static, so the returned references stay valid after the call and
 * callers may keep pointers to them.
 */
#include "economy/vibrations/CustomHapticPresets.h"

const std::vector<HapticPattern>& CustomHapticPresets::Presets() {
    // Times and amplitudes pair up by index and need equal lengths: "Warning" is 0 at the start, 1
    // at 0.08 s, 0 at 0.1 s and 0.47 at 0.14 s.
    static const std::vector<HapticPattern> presets{
        {"Selection", {0, 0.02f, 0.1f}, {0.24f, 0.24f, 0}},
        {"Warning", {0, 0.08f, 0.1f, 0.14f}, {0, 1, 0, 0.47f}},
        {"LightImpact", {0, 0.03f, 0.11f}, {0.24f, 0.24f, 0}},
        {"Success", {0, 0.02f, 0.04f, 0.12f}, {0, 0.1568f, 0, 1}},
        {"MediumImpact", {0, 0.04f, 0.12f}, {0.47f, 0.47f, 0}},
        {"Failure",
         {0, 0.04f, 0.06f, 0.1f, 0.12f, 0.2f, 0.22f, 0.24f},
         {0, 0.47f, 0, 0.47f, 0, 1, 0, 0.1568f}},
        {"SoftImpact", {0, 0.16f, 0.24f}, {0.156f, 0.156f, 0}},
        {"HeavyImpact", {0, 0.16f, 0.24f}, {1, 1, 0}},
        {"RigidImpact", {0, 0.04f, 0.12f}, {1, 1, 0}},
    };
    return presets;
}

const HapticPattern& CustomHapticPresets::GetPresetByType(std::string_view name) {
    static const HapticPattern empty;
    for (const HapticPattern& pattern : Presets())
        if (pattern.Name == name) return pattern;
    return empty;
}
