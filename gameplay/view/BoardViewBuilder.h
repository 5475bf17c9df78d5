#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/render/AnimatorComponent.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/render/ParticleEffectComponent.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace pr {
class GameObject;
class Transform;
} // namespace pr

class RopeRenderer;

/// The renderers of one slot, each on its own child object so the board can show and hide them.
struct SlotView {
    pr::Ref<pr::MeshRendererComponent> SlotMesh;
    pr::Ref<pr::MeshRendererComponent> LockedMesh;
    pr::Ref<pr::MeshRendererComponent> UnlockedMesh;
    pr::Ref<pr::MeshRendererComponent> SelectedHighlight;
    pr::Ref<pr::MeshRendererComponent> StartHighlight;
};

/// The renderers and effect of one pin.
struct PinView {
    pr::Ref<pr::MeshRendererComponent> PinMesh;
    pr::Ref<pr::MeshRendererComponent> LockedMesh;
    pr::Ref<pr::MeshRendererComponent> UnlockedMesh;
    pr::Ref<pr::ParticleEffectComponent> CollapseEffect;
};

/// Puts the board's look on the objects the level builder makes: child objects with the
/// renderers of slots, pins, blockers and ropes, showing the meshes of a figure's colour-scheme
/// entry. Children take the layer their parent has when they are made, so set the layer first.
class BoardViewBuilder {
public:
    /// The slot body, its figure free and locked (the locked one hidden), and the two highlights
    /// (hidden until the board shows them). The selected highlight pulses with "_BounceValue" of
    /// its own material.
    static SlotView AddSlotView(pr::Transform& slot, const GameElementsFigureData& figure);
    /// The pin body (tinted by the pin material, casting a shadow that moves away as the pin
    /// lifts), its figure free and blocked (the blocked one hidden), and the collapse puff. A
    /// static pin has a grey body and no figure.
    static PinView AddPinView(pr::Transform& pin, const GameElementsFigureData& figure,
                              bool isStatic = false);
    /// The blocker model of a slot or pin; its animator starts fully open.
    static pr::Ref<pr::AnimatorComponent> AddBlockerView(pr::Transform& parent);
    /// The ribbon of the rope on `element` (which needs a path source of its own).
    static pr::Ref<RopeRenderer> AddRopeView(pr::GameObject& element,
                                             std::shared_ptr<pr::Material> ropeMaterial);
};
