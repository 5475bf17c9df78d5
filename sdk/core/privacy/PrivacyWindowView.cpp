/*
 * Sizes the popup of one layout from the layout's own size and sets its icon; missing pieces are
 * skipped silently.
 */
#include "sdk/core/privacy/PrivacyWindowView.h"

#include <climits>
#include <cmath>

namespace quendel {

void PrivacyWindowView::SetAppIcon(const std::string& sprite) {
    if (pr::UIImage* icon = _parts.iconSource.Get()) icon->SetSprite(sprite);
}

pr::Vector2 PrivacyWindowView::PanelSize(pr::Vector2 layoutSize, float widthShare, float heightShare,
                                         int maxWidth, int maxHeight) {
    // With shares 0.92 and 0.86 and caps 520 and 880, a 510 x 910 layout gives 469 x 782, while
    // 1080 x 1920 is cut to 520 x 880.
    const float widthCap = maxWidth > 0 ? static_cast<float>(maxWidth) : static_cast<float>(INT_MAX);
    const float heightCap = maxHeight > 0 ? static_cast<float>(maxHeight) : static_cast<float>(INT_MAX);
    return {std::trunc(std::min(layoutSize.x * widthShare, widthCap)),
            std::trunc(std::min(layoutSize.y * heightShare, heightCap))};
}

void PrivacyWindowView::UpdateViewSize() {
    pr::RectTransform* popup = _parts.popupRect.Get();
    auto* own = dynamic_cast<pr::RectTransform*>(&GetTransform());
    // Without a popup or a RectTransform of its own, the old size stays.
    if (!popup || !own) return;
    popup->SetSizeDelta(PanelSize(own->Size(), _parts.widthRelativeToScreen, _parts.heightRelativeToScreen,
                                  _parts.maxWidth, _parts.maxHeight));
}

} // namespace quendel
