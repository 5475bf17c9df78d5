#pragma once

#include "platform/render/Material.h"

#include <memory>

namespace pr {

/// The material reference a renderer holds. It starts bound to a shared material (an asset that
/// many renderers use: changing it changes all of them). Asking for the renderer's own material
/// makes a private copy once, named "<name> (Instance)", and binds that instead; from then on
/// `SharedMaterial` also answers the copy, as the renderer no longer uses the asset.
class MaterialSlot {
public:
    MaterialSlot() = default;
    explicit MaterialSlot(std::shared_ptr<Material> shared) : _bound(std::move(shared)) {}

    /// The bound material (null when none was set); changes to it reach every renderer bound to it.
    const std::shared_ptr<Material>& SharedMaterial() const { return _bound; }
    /// Binds another material and forgets this renderer's copy.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy, made from the bound material on first use.
    Material& GetMaterial();
    bool HasInstance() const { return _isInstance; }

private:
    std::shared_ptr<Material> _bound;
    bool _isInstance = false;
};

} // namespace pr
