/*
 * Keeps the layer names and a symmetric 32 by 32 collision matrix, one row of bits per layer.
 * SetName and GetMask both resolve names through the same linear search. IgnoreLayerCollision
 * writes a pair into both rows, so a lookup needs to read just one of them.
 */
#include "platform/physics/PhysicsLayers.h"

namespace pr {

PhysicsLayers::PhysicsLayers() {
    _names[0] = "Default";
    _collides.fill(0xFFFFFFFFu);
}

bool PhysicsLayers::SetName(int layer, std::string_view name) {
    if (!IsValid(layer)) return false;
    int existing = NameToLayer(name);
    // Empty names skip the duplicate check, so several layers can be unnamed, and a layer can be
    // given its own name again.
    if (!name.empty() && existing >= 0 && existing != layer) return false;
    _names[layer] = std::string(name);
    return true;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (_names[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    static const std::string none;
    return IsValid(layer) ? _names[layer] : none;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!IsValid(a) || !IsValid(b)) return;
    if (ignore) {
        // Ignoring 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
        _collides[a] &= ~(1u << b);
        _collides[b] &= ~(1u << a);
    } else {
        _collides[a] |= 1u << b;
        _collides[b] |= 1u << a;
    }
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) const {
    if (!IsValid(a) || !IsValid(b)) return false;
    return (_collides[a] & (1u << b)) == 0;
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const { return IsValid(layer) ? _collides[layer] : 0; }

} // namespace pr
