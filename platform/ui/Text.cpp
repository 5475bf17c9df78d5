/*
 * Answers layout's size queries through the UI system's text measurer, or with 0 when there is no
 * UI system or no text.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UISystem.h"

#include <algorithm>

namespace pr {

void Text::SetFontSize(int size) { _fontSize = std::max(size, 1); }

} // namespace pr

namespace pr {

float Text::PreferredSize(int axis) const {
    UISystem* ui = UISystem::TryCurrent();
    if (!ui || _text.empty()) return 0;
    float size = static_cast<float>(_fontSize);
    if (axis == 0) return ui->TextMeasurer().Measure(_text, _font, size, 0).x;
    // The height depends on the rectangle's current width, so that has to be settled first.
    float wrapWidth = _horizontalOverflow == HorizontalWrapMode::Wrap ? LocalRect().width : 0;
    return ui->TextMeasurer().Measure(_text, _font, size, std::max(wrapWidth, 0.0f)).y;
}

} // namespace pr
