/*
 * Switches a renderer from a shared material to a private copy on first request, with one flag
 * telling which of the two the pointer holds.
 */
#include "platform/render/MaterialSlot.h"

namespace pr {

void MaterialSlot::SetSharedMaterial(std::shared_ptr<Material> material) {
    _bound = std::move(material);
    _isInstance = false;
}

Material& MaterialSlot::GetMaterial() {
    if (!_isInstance) {
        auto copy = _bound ? std::make_shared<Material>(*_bound) : std::make_shared<Material>();
        copy->SetName(copy->Name() + " (Instance)");
        _bound = std::move(copy);
        _isInstance = true;
    }
    return *_bound;
}

} // namespace pr
