#pragma once

#include "gameplay/view/BoardMeshes.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string_view>

/// The pulsing outline on the tutorial's pin or slot. Its material takes "_Timer" (seconds) and
/// "_Bouncespeed" (pulses per second); the outline mesh reads the phase this component works out
/// of them, as a shader would.
class TutorialOutline : public pr::Component {
public:
    static constexpr std::string_view MeshName = BoardMeshes::TutorialOutlineMesh;
    static constexpr std::string_view TimerProperty = "_Timer";
    static constexpr std::string_view BounceSpeedProperty = "_Bouncespeed";
    /// The angle the outline mesh's pulse reads.
    static constexpr std::string_view PhaseProperty = BoardMeshes::OutlinePhaseProperty;
    static constexpr float DefaultBounceSpeed = 1;

    explicit TutorialOutline(pr::Ref<pr::MeshRendererComponent> outlineMesh)
        : _outlineMesh(std::move(outlineMesh)) {}

    /// The renderer's own material.
    pr::Material* Material() const;
    void SetActive(bool isActive);
    bool IsActive() const;

protected:
    void LateUpdate() override;

private:
    pr::Ref<pr::MeshRendererComponent> _outlineMesh;
};
