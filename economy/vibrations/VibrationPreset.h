#pragma once

#include "economy/vibrations/CustomHapticPresets.h"
#include "economy/vibrations/VibrationType.h"

namespace pr::clients {
class HapticsClient;
}

/// A type's pattern with its own cooldown: it does not play again before the cooldown has passed.
class VibrationPreset {
public:
    VibrationPreset(VibrationType type, const HapticPattern& preset, float cooldownInSec)
        : _preset(&preset), _cooldownInSec(cooldownInSec), _type(type) {}

    VibrationType Type() const { return _type; }
    /// Plays on `haptics` unless `timeSinceStart` (engine seconds) is still within the cooldown.
    void Play(double timeSinceStart, pr::clients::HapticsClient& haptics);

private:
    const HapticPattern* _preset;
    float _cooldownInSec;
    double _cooldownTime = 0.0;
    VibrationType _type;
};
