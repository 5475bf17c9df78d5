#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "platform/ui/Toggle.h"

/// Debug: while it exists, its toggle shows or hides the switchable content with its value.
class UIDebugSwitchableContent : public pr::Component {
public:
    /// Set before the widget wakes.
    void SetToggleToSwitch(pr::Toggle* toggle) { _toggleToSwitch = toggle; }
    void SetSwitchableContent(pr::GameObject* content) { _switchableContent = content; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    pr::Ref<pr::Toggle> _toggleToSwitch;
    pr::Ref<pr::GameObject> _switchableContent;
    pr::ScopedConnection _subscription;
};
