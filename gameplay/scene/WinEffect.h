#pragma once

#include "platform/scene/Component.h"

/// The effect the game scene plays when a level is won (the confetti), before it reports the win.
class WinEffect : public pr::Component {
public:
    /// Starts the effect; the milliseconds to wait before the win is reported.
    virtual int PlayEffect() = 0;
    /// Stops the effect and hides it; harmless when nothing plays.
    virtual void StopEffect() = 0;
};
