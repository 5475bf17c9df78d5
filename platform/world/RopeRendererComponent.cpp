#include "platform/world/RopeRendererComponent.h"

#include "platform/world/RopeActorComponent.h"

namespace pr {

const std::vector<Vector3>& RopeRendererComponent::PathPoints() {
    _path.clear();
    const RopeActorComponent* actor = GetGameObject().GetComponent<RopeActorComponent>();
    const IRopeSolver* solver = actor ? actor->Solver() : nullptr;
    if (!solver) return _path;
    for (int particle : actor->SolverIndices())
        _path.push_back(solver->Position(particle).XYZ());
    return _path;
}

float RopeRendererComponent::Radius() const {
    const RopeActorComponent* actor = GetGameObject().GetComponent<RopeActorComponent>();
    return actor ? actor->Desc().radius : 0.0f;
}

} // namespace pr
