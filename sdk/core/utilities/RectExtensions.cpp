/*
 * Writes the size delta as a whole pair, reading the other component back first so that it keeps
 * its present value.
 */
#include "sdk/core/utilities/RectExtensions.h"

#include "platform/ui/RectTransform.h"

namespace quendel::RectExtensions {

void SetWidthDelta(pr::RectTransform& rectTransform, float delta) {
    rectTransform.SetSizeDelta({delta, rectTransform.SizeDelta().y});
}

void SetHeightDelta(pr::RectTransform& rectTransform, float delta) {
    rectTransform.SetSizeDelta({rectTransform.SizeDelta().x, delta});
}

} // namespace quendel::RectExtensions
