#pragma once

#include "platform/math/Vector2.h"

/// Wants every touch begin of the level, in screen pixels.
class ITouchListener {
public:
    virtual ~ITouchListener() = default;
    virtual void OnUserTouchHandler(pr::Vector2 pos) = 0;
};
