#pragma once

#include "platform/scene/Component.h"

/// A pin standing in a slot of the grid.
class AbstractPin : public pr::Component {
public:
    /// Puts the pin into the slot whose transform is `parent`.
    virtual void AlignToSlot(pr::Transform& parent) = 0;
    /// Destroys the pin's object.
    virtual void Dispose();
};
