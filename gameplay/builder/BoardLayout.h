#pragma once

#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"

#include <memory>
#include <string_view>

/// The board's authored look that no level file carries: mesh names of the plain parts, the
/// blocker's animation states, the collapse puff and the level camera's place.
class BoardLayout {
public:
    static constexpr std::string_view SlotMesh = "slot_base";
    static constexpr std::string_view PinMesh = "pin_body";
    /// The level camera looks straight down: screen right is +x, screen up is +z.
    static constexpr float CameraPitch = 90;
    static constexpr float CameraNearClip = 0.1f;
    static constexpr float CameraFarClip = 200;

    /// The four blocker states the interaction code plays.
    static std::shared_ptr<const pr::AnimatorController> BlockerAnimator();
    /// The puff of a pin that vanishes with its rope.
    static pr::ParticleEmitterSettings CollapseEffect();
};
