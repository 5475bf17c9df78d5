#pragma once

#include "platform/tween/TweenHandle.h"

/// Kills a running tween without completing it (its completion does not run) and forgets it.
inline void StopTween(pr::TweenHandle& tween) {
    if (tween.IsActive() && !tween.IsComplete()) tween.Kill(false);
    tween.Reset();
}
