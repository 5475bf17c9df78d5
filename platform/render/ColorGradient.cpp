/*
 * Keeps colour keys sorted by time as they are added, then blends the two around the requested
 * time.
 */
#include "platform/render/ColorGradient.h"

#include "platform/render/Keyframes.h"

#include <algorithm>

namespace pr {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const Key& key : keys)
        AddKey(key.time, key.color);
}

void ColorGradient::AddKey(float time, const Color& color) {
    Key key{Mathf::Clamp01(time), color};
    // Inserts after keys of equal time, so two keys at 0.5 keep the order they were added in.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    _keys.insert(at, key);
}

Color ColorGradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    KeySpan<Key> span = FindKeySpan<Key>(_keys, time);
    return Color::Lerp(span.from->color, span.to->color, span.t);
}

} // namespace pr
