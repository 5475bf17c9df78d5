/*
 * Builds one pin under its slot, static or movable, and records it by id. Both kinds take their
 * colliders from CollidersOf and BuildColliders and a mesh from BoardParts; a movable pin also
 * gets a body, movement, animations and interaction. Its components refer to one another, so each
 * is added after those it needs, and the RopePin that gathers them comes last.
 */
#include "gameplay/builder/PinBuilder.h"

#include "gameplay/blocking/BlockingObjectVisual.h"
#include "gameplay/blocking/InteractionBehaviour.h"
#include "gameplay/builder/BoardLayout.h"
#include "gameplay/builder/BoardParts.h"
#include "gameplay/field/BoardLayers.h"
#include "gameplay/levels/StandardPinColliders.h"
#include "gameplay/pins/MoveComponent.h"
#include "gameplay/pins/PinCollapseLook.h"
#include "gameplay/pins/PinDotweenAnimationsComponent.h"
#include "gameplay/pins/RopePin.h"
#include "gameplay/pins/StaticPin.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/render/ParticleEffectComponent.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/RopeRigidbodyComponent.h"

#include <string>

namespace {

constexpr pr::CollisionFilter kNoRopeContact = pr::MakeCollisionFilter(0x0002, 0x0000);

pr::ShapeGeometry ShapeOf(const PinColliderTemplate& collider) {
    switch (collider.Shape) {
    case PinColliderShape::Sphere:
        return pr::ColliderComponent::Sphere(collider.Center, collider.Radius);
    case PinColliderShape::Box:
        return pr::ColliderComponent::Box(collider.Center, collider.Size);
    case PinColliderShape::Capsule:
        // Leaves the switch for the return after it, which also covers a value outside the enum's
        // names.
        break;
    }
    return pr::ColliderComponent::Capsule(collider.Center, collider.Radius, collider.Height);
}

} // namespace

pr::Ref<AbstractPin> PinBuilder::Build(const PinTemplate& pin, pr::Transform& slot,
                                       LevelBuildContext& context) {
    pr::GameObject& object = pr::GameObject::Create("Pin " + pin.Id, &slot);
    object.SetLayer(BoardLayers::PinsLayer);
    // The slot was already put at its cell's centre, so a zero offset stands the pin there.
    object.GetTransform().SetLocalPosition(pr::Vector3::Zero());
    pr::Ref<AbstractPin> built =
        pin.Kind == PinKind::Static ? BuildStatic(pin, object, context) : BuildMovable(pin, object, context);
    // The id is the key that BuiltLevel::MovablePin looks up; a second pin with the same id would
    // replace the first entry.
    context.Built.Pins[pin.Id] = built;
    return built;
}

std::vector<PinColliderTemplate> PinBuilder::CollidersOf(const PinTemplate& pin,
                                                         const LevelBuildContext& context) {
    // Colliders given in the template win; the standard sets are used just when it lists none.
    if (!pin.Colliders.empty()) return pin.Colliders;
    if (pin.Kind == PinKind::Static) return {StandardPinColliders::Body()};
    // The argument is true for a pin that joins two or more rope elements: with elements a-b and
    // b-c, b counts 2 and passes true, while a counts 1 and passes false.
    return StandardPinColliders::For(context.ElementsJoining(pin.Id) > 1);
}

std::vector<pr::Ref<pr::RopeColliderComponent>>
PinBuilder::BuildColliders(const std::vector<PinColliderTemplate>& colliders, pr::GameObject& pin,
                           LevelBuildContext& context) {
    std::vector<pr::Ref<pr::RopeColliderComponent>> built;
    // The result keeps the template's order, and index 0 has a role of its own, so reordering the
    // list changes which collider the ropes meet.
    for (size_t i = 0; i < colliders.size(); ++i) {
        pr::GameObject& part = BoardParts::MakePart("Collider " + std::to_string(i), pin);
        part.AddComponent<pr::ColliderComponent>(ShapeOf(colliders[i]));
        // The first collider is the pin's body, which ropes collide with and are tied to; the
        // others mark the elements a pin joins and stay out of the ropes' way.
        auto& wrapper = part.AddComponent<pr::RopeColliderComponent>(i == 0 ? pr::kDefaultCollisionFilter
                                                                            : kNoRopeContact);
        // Without a solver the wrapper is still made and returned, just not attached to one.
        if (pr::RopeSolverComponent* solver = context.Solver.Get()) wrapper.SetSolver(*solver);
        built.emplace_back(wrapper);
    }
    return built;
}

pr::Ref<AbstractPin> PinBuilder::BuildStatic(const PinTemplate& pin, pr::GameObject& object,
                                             LevelBuildContext& context) {
    // The result is dropped because StaticPin takes no references; the colliders stay as children
    // of the pin.
    BuildColliders(CollidersOf(pin, context), object, context);
    BoardParts::MakeMesh("PinMesh", object, std::string(BoardLayout::PinMesh), true);
    return pr::Ref<AbstractPin>(object.AddComponent<StaticPin>());
}

pr::Ref<AbstractPin> PinBuilder::BuildMovable(const PinTemplate& pin, pr::GameObject& object,
                                              LevelBuildContext& context) {
    auto& body = object.AddComponent<pr::RigidbodyComponent>(1.0f, false);
    body.SetUseGravity(false);
    // With gravity off and every axis frozen, the body is held in place until these constraints
    // are changed.
    body.SetConstraints(pr::RigidbodyConstraints::FreezeAll);
    auto& wrapper = object.AddComponent<pr::RopeRigidbodyComponent>(false);
    if (pr::RopeSolverComponent* solver = context.Solver.Get()) wrapper.SetSolver(*solver);

    RopePin::Parts parts;
    // The colliders go on child objects, while the body and its wrapper sit on the pin itself.
    parts.pinColliders = BuildColliders(CollidersOf(pin, context), object, context);
    parts.pinMesh = BoardParts::MakeMesh("PinMesh", object, std::string(BoardLayout::PinMesh), true);
    parts.unlockedMesh = BoardParts::MakeMesh("UnlockedMesh", object, {}, true);
    parts.lockedMesh = BoardParts::MakeMesh("LockedMesh", object, {}, false);
    // InteractionBehaviour is added either way, with a null visual when the pin does not swap
    // state.
    pr::Ref<BlockingObjectVisual> visual =
        pin.SwapStateOnPlayerFinishMove ? BoardParts::MakeBlocker(object) : nullptr;
    parts.collapseEffect = pr::Ref<pr::ParticleEffectComponent>(
        BoardParts::MakePart("CollapseEffect", object)
            .AddComponent<pr::ParticleEffectComponent>(BoardLayout::CollapseEffect()));
    parts.movement = pr::Ref<MoveComponent>(object.AddComponent<MoveComponent>(
        pr::Ref<pr::RopeRigidbodyComponent>(wrapper),
        MoveComponent::Settings{pin.Movement.MaxSpeed, pin.Movement.MaxForce, pin.Movement.StoppingDistance,
                                pin.Movement.Smooth, pin.Movement.IsMovable}));
    const PinAnimationValues& a = pin.Animation;
    // Settings is filled by position, so the values must stay in the order of its fields; swapped
    // values of one type would still compile.
    parts.animations =
        pr::Ref<PinDotweenAnimationsComponent>(object.AddComponent<PinDotweenAnimationsComponent>(
            pr::Ref<pr::RigidbodyComponent>(body),
            PinDotweenAnimationsComponent::Settings{a.MoveUpDistance, a.MoveUpTime, a.MoveDownTime,
                                                    a.CollapseMoveTime, a.VerticalOffset, a.BounceUpScale,
                                                    a.BounceUpTime, a.BounceDownTime}));
    object.AddComponent<PinCollapseLook>(parts.animations);
    parts.isLocked = pin.IsLocked;
    parts.raycastRadius = pin.RaycastRadius;
    parts.interactionBehaviour = pr::Ref<InteractionBehaviour>(object.AddComponent<InteractionBehaviour>(
        visual, context.FigureIdOf(pin.Figure), pin.SwapStateOnPlayerFinishMove, pin.IsBlocked));
    return pr::Ref<AbstractPin>(object.AddComponent<RopePin>(std::move(parts)));
}
