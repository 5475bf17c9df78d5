#pragma once

#include "platform/render/MeshRendererComponent.h"

#include <memory>
#include <string>
#include <string_view>

/// The selected-slot highlight: a mesh renderer whose glow follows the float "_BounceValue" of its
/// material (the slot's pulse tween runs it from 0 to 2 pi and back), brightest at pi / 2 and
/// faintest at 3 pi / 2. Without the value it glows steadily at its middle strength.
class SlotHighlightRenderer : public pr::MeshRendererComponent {
public:
    static constexpr std::string_view BounceValueProperty = "_BounceValue";
    /// Share of the highlight's opacity that the pulse takes away at its faintest.
    static constexpr float PulseDepth = 0.6f;

    explicit SlotHighlightRenderer(std::string mesh = {}, std::shared_ptr<pr::Material> material = nullptr)
        : pr::MeshRendererComponent(std::move(mesh), std::move(material)) {}

    /// 0 (faintest) to 1 (brightest) for the material's current value.
    float PulseStrength() const;

protected:
    pr::ShadeStyle StyleOf(const pr::FlatMeshPart& part, float pixelsPerUnit) const override;
};
