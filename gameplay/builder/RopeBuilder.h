#pragma once

#include "gameplay/builder/LevelBuildContext.h"
#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/ropes/RopeComponent.h"
#include "gameplay/ropes/RopeElement.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

/// Makes a rope: its root object on the layer "Ropes" and below it one object per element with the
/// physics rope laid straight from pin to pin, its cursor, its ties to the pins' tie colliders,
/// its renderer and its stored particle state as a text asset.
class RopeBuilder {
public:
    static pr::Ref<RopeComponent> Build(const RopeTemplate& rope, int ropeIndex, pr::Transform& parent,
                                        LevelBuildContext& context);

private:
    static pr::Ref<RopeElement> BuildElement(const RopeElementTemplate& element, int ropeIndex,
                                             int elementIndex, pr::GameObject& rope,
                                             LevelBuildContext& context);
    /// The collider an element's ends are tied to: the pin's body, its first collider. Tied to it,
    /// the rope's end does not collide with the pin that holds it.
    static pr::Ref<pr::RopeColliderComponent> TieOf(const RopePin& pin);
};
