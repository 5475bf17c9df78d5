#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/ScopedConnection.h"

namespace DebugPanel {

/// A button that ends the program as a fatal error does, for crash-report tests.
class ForceCrashButton final : public pr::Component {
protected:
    void Awake() override;

private:
    pr::ScopedConnection _click;
};

} // namespace DebugPanel
