#pragma once

#include "gameplay/builder/LevelBuildContext.h"
#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/pins/AbstractPin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeColliderComponent.h"

#include <vector>

/// Makes the pin standing in a slot: a movable pin with its body, colliders, meshes, blocker and
/// collapse puff, or a static pin with its colliders. Pins and their parts lie on the layer "Pins".
class PinBuilder {
public:
    static pr::Ref<AbstractPin> Build(const PinTemplate& pin, pr::Transform& slot,
                                      LevelBuildContext& context);

private:
    static pr::Ref<AbstractPin> BuildMovable(const PinTemplate& pin, pr::GameObject& object,
                                             LevelBuildContext& context);
    static pr::Ref<AbstractPin> BuildStatic(const PinTemplate& pin, pr::GameObject& object,
                                            LevelBuildContext& context);
    /// The authored colliders, or the standard set for the elements the pin joins.
    static std::vector<PinColliderTemplate> CollidersOf(const PinTemplate& pin,
                                                        const LevelBuildContext& context);
    static std::vector<pr::Ref<pr::RopeColliderComponent>>
    BuildColliders(const std::vector<PinColliderTemplate>& colliders, pr::GameObject& pin,
                   LevelBuildContext& context);
};
