#pragma once

#include "platform/scene/Component.h"

/// Removes its own object as soon as it is created: objects meant for development only.
class UIWidgetDestroyInRelease : public pr::Component {
protected:
    void Awake() override;
};
