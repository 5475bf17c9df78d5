/*
 * Turns a rope template into scene objects: Build makes the root and BuildElement hangs one child
 * under it for each element whose two movable pins are found. The pins are looked up in
 * context.Built, so they have to be registered there before the ropes are built. Each child gets
 * its physics actor first, then the cursor, ties and renderer, which are gathered into the parts
 * of a RopeControlComponent and at last joined with both pins in a RopeElement. GameFieldManager
 * relies on this nesting when it takes an actor's parent as the rope's root.
 */
#include "gameplay/builder/RopeBuilder.h"

#include "gameplay/field/BoardLayers.h"
#include "gameplay/ropes/RopeControlComponent.h"
#include "gameplay/ropes/RopeSerializationHelper.h"
#include "gameplay/view/RopeRenderer.h"
#include "platform/log/Log.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeAttachmentComponent.h"
#include "platform/world/RopeCursorComponent.h"
#include "platform/world/RopeRendererComponent.h"

#include <algorithm>
#include <fmt/format.h>

pr::Ref<RopeComponent> RopeBuilder::Build(const RopeTemplate& rope, int ropeIndex, pr::Transform& parent,
                                          LevelBuildContext& context) {
    pr::GameObject& root = pr::GameObject::Create("Rope " + std::to_string(ropeIndex), &parent);
    root.SetLayer(BoardLayers::RopesLayer);
    std::vector<pr::Ref<RopeElement>> elements;
    // An element that can't be built is skipped and the rope keeps the rest. Names and log lines
    // use the template index, so if element 1 fails the next one is still "Element 2".
    for (size_t i = 0; i < rope.Elements.size(); ++i)
        if (pr::Ref<RopeElement> element =
                BuildElement(rope.Elements[i], ropeIndex, static_cast<int>(i), root, context))
            elements.push_back(element);
    return pr::Ref<RopeComponent>(root.AddComponent<RopeComponent>(std::move(elements)));
}

// A pin without colliders gives an empty reference rather than reading the front of an empty list.
pr::Ref<pr::RopeColliderComponent> RopeBuilder::TieOf(const RopePin& pin) {
    const auto& colliders = pin.PinColliders();
    return colliders.empty() ? pr::Ref<pr::RopeColliderComponent>() : colliders.front();
}

pr::Ref<RopeElement> RopeBuilder::BuildElement(const RopeElementTemplate& element, int ropeIndex,
                                               int elementIndex, pr::GameObject& rope,
                                               LevelBuildContext& context) {
    RopePin* begin = context.Built.MovablePin(element.Begin);
    RopePin* end = context.Built.MovablePin(element.End);
    if (!begin || !end) {
        pr::Log::Error(fmt::format("{}: rope {} element {} needs two movable pins", context.LevelName,
                                   ropeIndex, elementIndex));
        return {};
    }
    pr::GameObject& object =
        pr::GameObject::Create("Element " + std::to_string(elementIndex), &rope.GetTransform());
    object.SetLayer(BoardLayers::RopesLayer);

    pr::RopeDesc desc;
    float height = element.ParticleRadius;
    pr::Vector3 from = begin->GetTransform().Position(), to = end->GetTransform().Position();
    // Only x and z come from the pins. Both ends lie at one particle radius, so the rope's
    // underside is at height 0 however high the pins stand.
    desc.path = {{from.x, height, from.z}, {to.x, height, to.z}};
    // N particles have N - 1 gaps: length 6 with 13 particles gives a spacing of 0.5. The lower
    // bound of 1 prevents a division by zero for a single particle.
    desc.spacing = element.RopeMaxLength / static_cast<float>(std::max(element.ParticleCount - 1, 1));
    desc.radius = element.ParticleRadius;
    auto& actor = object.AddComponent<pr::RopeActorComponent>(desc);
    if (pr::RopeSolverComponent* solver = context.Solver.Get()) actor.SetSolver(*solver);
    auto& cursor = object.AddComponent<pr::RopeCursorComponent>(element.Cursor.Mu, element.Cursor.Direction);

    RopeControlComponent::Parts parts;
    pr::Ref<pr::RopeColliderComponent> beginTie = TieOf(*begin);
    pr::Ref<pr::RopeColliderComponent> endTie = TieOf(*end);
    for (const RopeAttachmentTemplate& tie : element.Attachments) {
        // A tie that does not name the begin pin goes to the end pin's collider.
        pr::Ref<pr::RopeColliderComponent> target = tie.Pin == element.Begin ? beginTie : endTie;
        auto type =
            tie.Type == RopeAttachmentType::Static ? pr::AttachmentType::Static : pr::AttachmentType::Dynamic;
        parts.attachments.emplace_back(
            object.AddComponent<pr::RopeAttachmentComponent>(target, tie.Particle, type));
    }
    parts.ropeRenderer = pr::Ref<pr::RopeRendererComponent>(object.AddComponent<RopeRenderer>());
    if (element.RopeSaveData)
        parts.ropeSaveData = pr::TextAsset{
            fmt::format("{}#ropes[{}].elements[{}]", context.LevelName, ropeIndex, elementIndex),
            RopeSerializationHelper::Serialize(*element.RopeSaveData)};
    parts.cursor = pr::Ref<pr::RopeCursorComponent>(cursor);
    parts.rope = pr::Ref<pr::RopeActorComponent>(actor);
    parts.ropeMinLength = element.RopeMinLength;
    parts.ropeMaxLength = element.RopeMaxLength;
    parts.ropeHighlightThreshold = element.RopeHighlightThreshold;
    parts.ropeHighlightOffset = element.RopeHighlightOffset;
    parts.ropePinMoveConstrain = element.RopePinMoveConstrain;
    auto& control = object.AddComponent<RopeControlComponent>(std::move(parts));
    return pr::Ref<RopeElement>(object.AddComponent<RopeElement>(
        pr::Ref<RopePin>(begin), pr::Ref<RopePin>(end), pr::Ref<RopeControlComponent>(control)));
}
