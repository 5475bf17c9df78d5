#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/ScopedConnection.h"
#include "sdk/core/SdkEvent.h"

namespace quendel {

/// A button that switches a setting on and off: its image is green while on, red while off, and a
/// click flips it. Needs a button and an image on its object.
class ToggleButton final : public pr::Component {
public:
    bool IsEnabled() const { return _isEnabled; }
    /// A new value recolours the image and raises `OnIsEnabledChanged`.
    void SetIsEnabled(bool value);
    SdkEvent<bool>& OnIsEnabledChanged() { return _onIsEnabledChanged; }

protected:
    void Awake() override;

private:
    void Recolour();

    bool _isEnabled = true;
    SdkEvent<bool> _onIsEnabledChanged{"ToggleButton.onIsEnabledChanged handler"};
    pr::ScopedConnection _click;
};

} // namespace quendel
