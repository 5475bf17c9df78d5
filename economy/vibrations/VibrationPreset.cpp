/*
 * Plays a pattern and blocks it for its cooldown: with 0.2 s, a play at 3.0 blocks calls until
 * about 3.2, and a refused call does not extend the wait.
 */
#include "economy/vibrations/VibrationPreset.h"

#include "platform/clients/haptics/HapticsClient.h"

void VibrationPreset::Play(double timeSinceStart, pr::clients::HapticsClient& haptics) {
    if (timeSinceStart < _cooldownTime) return;
    _cooldownTime = timeSinceStart + _cooldownInSec;
    haptics.PlayPattern(_preset->Name, _preset->Times, _preset->Amplitudes);
}
