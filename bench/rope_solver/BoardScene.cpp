/*
 * Lays out crossing rope pairs on a square grid, pins their ends to bodies, lets them settle and
 * then advances them in fixed steps. The constructor places each pair through PairCentre and hands
 * both ropes to AddRope; Step moves world and solver by the same time, and Figures reads the
 * solver's state without changing it.
 */
#include "bench/rope_solver/BoardScene.h"

#include <cmath>

namespace pr::bench {

int BoardLayout::PairsPerRow() const {
    // Smallest square grid that holds the pairs: 8 ropes make 4 pairs, 2 per row; 10 ropes make 5
    // pairs, 3 per row. The minimum of 1 keeps PairCentre from dividing by zero when there are no
    // pairs.
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(ropes / 2)))));
}

void BoardLayout::PairCentre(int k, float& x, float& z) const {
    x = static_cast<float>(k % PairsPerRow()) * PairPitch();
    z = static_cast<float>(k / PairsPerRow()) * PairPitch();
}

BoardScene::BoardScene(const BoardLayout& layout)
    : _layout(layout), _solver(std::make_unique<RopeSolver>(_world)) {
    const float half = layout.RopeLength() / 2, r = layout.radius;
    for (int k = 0; k < layout.ropes / 2; ++k) {
        float x, z;
        layout.PairCentre(k, x, z);
        AddRope({x - half, r, z}, {x + half, r, z});
        // The centre lines are 2r + 0.01 apart in height, so the two surfaces start with a gap of
        // 0.01.
        AddRope({x, 3 * r + 0.01f, z - half}, {x, 3 * r + 0.01f, z + half});
    }
    float x, z;
    layout.PairCentre(0, x, z);
    _query.ray = Ray({x, 5, z}, Vector3::Down());
    _query.filter = 0xFFFF0001u;
    _query.maxDistance = 50;
    _query.thickness = 0.1f;
    // Let the crossings settle before anything is timed.
    for (int i = 0; i < 50; ++i)
        Step();
}

void BoardScene::AddRope(const Vector3& from, const Vector3& to) {
    RopeDesc desc;
    desc.path = {from, to};
    desc.radius = _layout.radius;
    desc.spacing = _layout.spacing;
    RopeHandle rope = _solver->CreateRope(desc);
    _ropes.push_back(rope);
    for (const Vector3& end : {from, to}) {
        BodyHandle body = _world.CreateBody(Pose{{end.x, 0, end.z}, {}}, 1, true);
        ColliderHandle pin =
            _world.CreateCollider(ShapeGeometry::Capsule({0, 0.2f, 0}, 0.15f, 1.0f, 1), body);
        int index = _solver->AddCollider(pin);
        _solver->AddRigidbody(body, true);
        // Ends are told apart by value: `from` attaches at index 0, the other point at -1.
        _solver->Attach(rope, end == from ? 0 : -1, index, AttachmentType::Static);
    }
}

RopeFigures BoardScene::Figures() const {
    RopeFigures figures;
    for (int i = 0; i < _solver->ParticleCount(); ++i) {
        Vector4 p = _solver->Position(i);
        figures.finite = figures.finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    }
    for (RopeHandle rope : _ropes) {
        figures.length += _solver->RopeLength(rope);
        figures.rest += _solver->RopeRestLength(rope);
    }
    return figures;
}

void BoardScene::Step() {
    _world.Step(kRopeFixedStep);
    _solver->EnqueueRaycast(_query);
    _solver->Step(kRopeFixedStep);
}

} // namespace pr::bench
