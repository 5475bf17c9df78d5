/*
 * Builds the child objects that draw slots, pins and blockers, and hands back refs through which
 * the caller can show, hide or animate them. Child makes each object and MeshChild adds a mesh
 * renderer to it, so the Add methods mostly choose mesh names and which parts start hidden. Ropes
 * differ: their renderer goes straight onto the given element.
 */
#include "gameplay/view/BoardViewBuilder.h"

#include "gameplay/view/BlockerAnimations.h"
#include "gameplay/view/BlockerRenderer.h"
#include "gameplay/view/BoardMeshes.h"
#include "gameplay/view/RopeRenderer.h"
#include "gameplay/view/SlotHighlightRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace {

// Direction, colour and softness equal those BoardMeshes registers with the pin bodies, so change
// both places together.
const pr::Vector3 kLight{0.35f, -1, -0.45f};
const pr::Color kPinShadow{0, 0, 0, 0.32f};
constexpr float kPinShadowSoftness = 0.04f;

// The layer is copied once, here; a later change on the parent is not passed on by this code.
pr::GameObject& Child(pr::Transform& parent, std::string name) {
    pr::GameObject& child = pr::GameObject::Create(std::move(name), &parent);
    child.SetLayer(parent.GetGameObject().Layer());
    return child;
}

// Each renderer gets a material of its own, so a property set on one, such as the pulse of a
// selected highlight, leaves its siblings alone. The material takes its name from the object
// because `name` has already been moved away.
template <class TRenderer = pr::MeshRendererComponent>
pr::Ref<pr::MeshRendererComponent> MeshChild(pr::Transform& parent, std::string name, const std::string& mesh,
                                             bool visible = true) {
    pr::GameObject& object = Child(parent, std::move(name));
    auto& renderer = object.AddComponent<TRenderer>(mesh, std::make_shared<pr::Material>(object.Name()));
    if (!visible) object.SetActive(false);
    return pr::Ref<pr::MeshRendererComponent>(renderer);
}

/// A quick puff of pale sparks where a collapsed pin vanishes.
pr::ParticleEmitterSettings CollapsePuff() {
    pr::ParticleEmitterSettings s;
    s.duration = 0.4f;
    // With no steady rate, the particles come from the burst alone.
    s.rateOverTime = 0;
    s.bursts = {{0, 24}};
    s.lifetime = {0.35f, 0.6f};
    s.speed = {0.4f, 1.1f};
    s.size = {0.03f, 0.06f};
    s.endSize = 0.2f;
    s.direction = pr::Vector3::Up();
    s.spreadAngle = 80;
    s.gravity = {0, -1.5f, 0};
    s.drag = 1.5f;
    s.startColors = {pr::Color(1, 1, 1), pr::Color(1, 0.95f, 0.7f)};
    s.maxParticles = 48;
    return s;
}

} // namespace

SlotView BoardViewBuilder::AddSlotView(pr::Transform& slot, const GameElementsFigureData& figure) {
    const SlotFiguresData& meshes = figure.SlotData;
    SlotView view;
    view.SlotMesh = MeshChild(slot, "SlotMesh", std::string(BoardMeshes::SlotBody));
    view.UnlockedMesh = MeshChild(slot, "UnlockedMesh", meshes.Available);
    view.LockedMesh = MeshChild(slot, "LockedMesh", meshes.Locked, false);
    view.SelectedHighlight =
        MeshChild<SlotHighlightRenderer>(slot, "SelectedHighlight", meshes.Selected, false);
    view.StartHighlight = MeshChild(slot, "StartHighlight", meshes.StartPinHighlight, false);
    return view;
}

PinView BoardViewBuilder::AddPinView(pr::Transform& pin, const GameElementsFigureData& figure,
                                     bool isStatic) {
    PinView view;
    view.PinMesh =
        MeshChild(pin, "PinMesh", std::string(isStatic ? BoardMeshes::StaticPinBody : BoardMeshes::PinBody));
    pr::MeshShadow shadow;
    shadow.groundHeight = BoardMeshes::ShadowHeight;
    shadow.lightDirection = kLight;
    shadow.style = {kPinShadow, kPinShadowSoftness};
    view.PinMesh->SetShadow(shadow);
    // A static pin leaves LockedMesh, UnlockedMesh and CollapseEffect as default refs, so callers
    // must not use them as if they were set.
    if (isStatic) return view;
    view.UnlockedMesh = MeshChild(pin, "UnlockedMesh", figure.PinData.UsualMesh);
    view.LockedMesh = MeshChild(pin, "LockedMesh", figure.PinData.LockedMesh, false);
    view.CollapseEffect =
        Child(pin, "CollapseEffect").AddComponent<pr::ParticleEffectComponent>(CollapsePuff());
    return view;
}

// BlockerRenderer looks the animator up on its own object every frame, so it doesn't matter that
// it is added first. Starting at the end of Full_Open makes its first update read openness 1,
// which draws nothing.
pr::Ref<pr::AnimatorComponent> BoardViewBuilder::AddBlockerView(pr::Transform& parent) {
    pr::GameObject& blocker = Child(parent, "Blocker");
    blocker.AddComponent<BlockerRenderer>();
    auto& animator = blocker.AddComponent<pr::AnimatorComponent>(BlockerAnimations::Controller());
    // At the end of opening: a blocker nobody has closed shows nothing.
    animator.Play(BlockerAnimations::FullOpen, 1);
    return animator;
}

pr::Ref<RopeRenderer> BoardViewBuilder::AddRopeView(pr::GameObject& element,
                                                    std::shared_ptr<pr::Material> ropeMaterial) {
    return element.AddComponent<RopeRenderer>(std::move(ropeMaterial));
}
