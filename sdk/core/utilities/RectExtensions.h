#pragma once

namespace pr {
class RectTransform;
}

namespace quendel::RectExtensions {
/// Sets one component of the rectangle's size delta, keeping the other.
void SetWidthDelta(pr::RectTransform& rectTransform, float delta);
void SetHeightDelta(pr::RectTransform& rectTransform, float delta);
} // namespace quendel::RectExtensions
