#pragma once

#include "sdk/core/debug/DraggableOpener.h"

namespace quendel {

/// The SDK's draggable opener: let go without a drag, it opens the SDK debug panel.
class DebugWidget final : public DraggableOpener {
public:
    static constexpr const char* POSITION_X = "Quendel.DebugWidgetPositionX";
    static constexpr const char* POSITION_Y = "Quendel.DebugWidgetPositionY";

    explicit DebugWidget(pr::Vector2 defaultPosition)
        : DraggableOpener(POSITION_X, POSITION_Y, defaultPosition) {}

protected:
    void Open() override;
};

} // namespace quendel
