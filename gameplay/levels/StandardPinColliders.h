#pragma once

#include "gameplay/levels/LevelTemplate.h"

#include <vector>

/// The colliders of a pin whose level authors none: a standing body and one tie sphere for each
/// rope element the pin joins. A pin with more than two colliders counts as a middle pin, so an
/// end pin carries two and a middle pin three.
class StandardPinColliders {
public:
    /// A pin with more colliders than this is a middle pin.
    static constexpr int MaxEndPinColliders = 2;

    static std::vector<PinColliderTemplate> For(bool isMiddlePin);
    static PinColliderTemplate Body();
    static PinColliderTemplate Tie();
};
