#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One haptic pattern: the amplitude (0..1) at each time in seconds from its start.
struct HapticPattern {
    std::string Name;
    std::vector<float> Times;
    std::vector<float> Amplitudes;
};

/// The nine fixed haptic patterns.
class CustomHapticPresets {
public:
    static constexpr float LightDuration = 0.02f;
    static constexpr float MediumDurationShorter = 0.03f;
    static constexpr float MediumDuration = 0.04f;
    static constexpr float HeavyDuration = 0.08f;
    static constexpr float LightAmplitude = 0.1568f;
    static constexpr float LightAmplitudeHarder = 0.24f;
    static constexpr float MediumAmplitude = 0.47f;
    static constexpr float HeavyAmplitude = 1.0f;

    static const std::vector<HapticPattern>& Presets();
    /// The first pattern of that name; an empty pattern when there is none.
    static const HapticPattern& GetPresetByType(std::string_view name);
};
