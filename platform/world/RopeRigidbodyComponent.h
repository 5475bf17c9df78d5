#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeSolverComponent.h"

namespace pr {

class RigidbodyComponent;

/// Shows the rigid body on the same object to a rope solver, so ropes tied to its colliders can
/// pull it. While it is kinematic for particles, ropes treat the body as immovable.
class RopeRigidbodyComponent : public Component {
public:
    explicit RopeRigidbodyComponent(bool kinematicForParticles = false);

    void SetSolver(RopeSolverComponent& solver) { _solver = Ref<RopeSolverComponent>(solver); }
    bool KinematicForParticles() const { return _kinematicForParticles; }
    void SetKinematicForParticles(bool kinematic);
    RigidbodyComponent* Body() const;

protected:
    void Awake() override { Join(); }

private:
    int Join();

    Ref<RopeSolverComponent> _solver;
    bool _kinematicForParticles;
    int _index = -1;
};

} // namespace pr
