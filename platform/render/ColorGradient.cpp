#include "platform/render/ColorGradient.h"

#include <algorithm>

namespace pr {

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const Key& key : keys)
        AddKey(key.time, key.color);
}

void ColorGradient::AddKey(float time, const Color& color) {
    Key key{Mathf::Clamp01(time), color};
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    _keys.insert(at, key);
}

Color ColorGradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    if (time <= _keys.front().time) return _keys.front().color;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key &a = _keys[i - 1], &b = _keys[i];
        if (time <= b.time)
            return Color::Lerp(a.color, b.color, (time - a.time) / std::max(b.time - a.time, 1e-6f));
    }
    return _keys.back().color;
}

} // namespace pr
