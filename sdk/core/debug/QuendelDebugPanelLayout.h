#pragma once

namespace quendel {

class QuendelDebugPanel;

/// Authoring code of the SDK debug panel.
namespace QuendelDebugPanelLayout {
/// Page names, in page order.
inline constexpr const char* PageNames[] = {"Settings", "Tools", "Ads"};
QuendelDebugPanel& Build();
} // namespace QuendelDebugPanelLayout

} // namespace quendel
