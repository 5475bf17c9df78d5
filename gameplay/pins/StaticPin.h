#pragma once

#include "gameplay/pins/AbstractPin.h"

/// A pin that never moves; on levels with static pins a rope touching one is never free.
class StaticPin : public AbstractPin {
public:
    /// Becomes the slot's child at its centre, at once.
    void AlignToSlot(pr::Transform& parent) override;
};
