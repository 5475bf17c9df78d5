#pragma once

#include "bench/rope_solver/BoardScene.h"

#include <memory>
#include <vector>

class b2Body;
class b2Rope;
class b2World;

namespace pr::bench {

/// The same board laid out with Box2D's rope solver alone (no contacts): one b2Rope a rope,
/// ends pinned, stepped with the same step length and as many iterations as we have substeps.
class PeerRopeScene {
public:
    explicit PeerRopeScene(const BoardLayout& layout);
    ~PeerRopeScene();
    void Step();
    RopeFigures Figures() const;

private:
    std::vector<std::unique_ptr<b2Rope>> _ropes;
    float _rest = 0;
};

/// The same board as a Box2D world: each rope a chain of circle bodies joined by revolute
/// joints, ends static, ropes colliding with each other, one ray cast a step. The board is seen
/// from above, so there is no gravity in the plane.
class PeerWorldScene {
public:
    explicit PeerWorldScene(const BoardLayout& layout);
    ~PeerWorldScene();
    void Step();
    int ContactCount() const;
    RopeFigures Figures() const;

private:
    std::unique_ptr<b2World> _world;
    std::vector<std::vector<b2Body*>> _chains;
    float _rest = 0;
    float _rayX = 0, _rayZ = 0;
};

} // namespace pr::bench
