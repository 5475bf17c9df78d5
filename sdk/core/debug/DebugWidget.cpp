/*
 * Supplies the action for DraggableOpener's click: opening the SDK debug panel.
 */
#include "sdk/core/debug/DebugWidget.h"

#include "sdk/core/debug/QuendelDebugPanel.h"

namespace quendel {

void DebugWidget::Open() { QuendelDebugPanel::Open(); }

} // namespace quendel
