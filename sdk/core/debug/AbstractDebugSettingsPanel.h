#pragma once

#include "platform/scene/Component.h"

namespace quendel {

/// One panel of the debug panel's settings page: it fills itself from the SDK settings.
class AbstractDebugSettingsPanel : public pr::Component {
public:
    virtual void Initialize() = 0;
    /// The height it needs on the page at its present width, in canvas units, once initialised
    /// (0 when hidden).
    virtual float Height() const = 0;
};

} // namespace quendel
