#pragma once

#include "platform/math/Mathf.h"

#include <algorithm>
#include <span>

namespace pr {

/// Where a time falls among keys sorted by their `time`: the keys either side and how far from
/// the first to the second (0 to 1). Before the first key and after the last, both are that key.
template <typename Key> struct KeySpan {
    const Key* from;
    const Key* to;
    float t;
};

/// `keys` must not be empty.
template <typename Key> KeySpan<Key> FindKeySpan(std::span<const Key> keys, float time) {
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &a = keys[i - 1], &b = keys[i];
        if (time <= b.time)
            return {&a, &b, Mathf::Clamp01((time - a.time) / std::max(b.time - a.time, 1e-6f))};
    }
    return {&keys.back(), &keys.back(), 0};
}

} // namespace pr
