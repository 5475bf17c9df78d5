#include "bench/rope_solver/PeerScenes.h"

#include <box2d/b2_rope.h>
#include <box2d/box2d.h>

namespace pr::bench {
namespace {

/// Calls `fn(from, to)` (points in the board plane: x and z) for every rope of the layout.
template <typename Fn> void ForEachRope(const BoardLayout& layout, Fn&& fn) {
    const float half = layout.RopeLength() / 2;
    for (int k = 0; k < layout.ropes / 2; ++k) {
        float x, z;
        layout.PairCentre(k, x, z);
        fn(b2Vec2(x - half, z), b2Vec2(x + half, z));
        fn(b2Vec2(x, z - half), b2Vec2(x, z + half));
    }
}

/// Keeps the nearest hit of a ray cast.
class NearestHit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
        nearest = fraction;
        return fraction;
    }
    float nearest = 1;
};

} // namespace

PeerRopeScene::PeerRopeScene(const BoardLayout& layout) {
    const int n = layout.particlesPerRope;
    std::vector<b2Vec2> vertices(static_cast<std::size_t>(n));
    std::vector<float> masses(static_cast<std::size_t>(n), 0.1f);
    masses.front() = masses.back() = 0; // pinned ends
    ForEachRope(layout, [&](b2Vec2 from, b2Vec2 to) {
        for (int i = 0; i < n; ++i)
            vertices[static_cast<std::size_t>(i)] = from + (static_cast<float>(i) / (n - 1)) * (to - from);
        b2RopeDef def;
        def.vertices = vertices.data();
        def.count = n;
        def.masses = masses.data();
        def.gravity.SetZero();
        def.tuning.stretchingModel = b2_xpbdStretchingModel;
        def.tuning.bendingModel = b2_pbdAngleBendingModel;
        auto rope = std::make_unique<b2Rope>();
        rope->Create(def);
        _ropes.push_back(std::move(rope));
    });
}

PeerRopeScene::~PeerRopeScene() = default;

void PeerRopeScene::Step() {
    for (auto& rope : _ropes)
        rope->Step(kRopeFixedStep, kRopeSubsteps, b2Vec2(0, 0));
}

PeerWorldScene::PeerWorldScene(const BoardLayout& layout) : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    const int n = layout.particlesPerRope;
    b2CircleShape circle;
    circle.m_radius = layout.radius;
    int16 group = 0;
    ForEachRope(layout, [&](b2Vec2 from, b2Vec2 to) {
        --group; // particles of one rope never collide with each other, as neighbours in ours
        b2Body* previous = nullptr;
        for (int i = 0; i < n; ++i) {
            b2BodyDef bodyDef;
            bodyDef.type = (i == 0 || i == n - 1) ? b2_staticBody : b2_dynamicBody;
            bodyDef.position = from + (static_cast<float>(i) / (n - 1)) * (to - from);
            bodyDef.linearDamping = 0.02f;
            b2Body* body = _world->CreateBody(&bodyDef);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.density = 0.1f / (b2_pi * layout.radius * layout.radius);
            fixture.friction = 0.3f;
            fixture.filter.groupIndex = group;
            body->CreateFixture(&fixture);
            if (previous) {
                b2RevoluteJointDef joint;
                joint.Initialize(previous, body, 0.5f * (previous->GetPosition() + body->GetPosition()));
                _world->CreateJoint(&joint);
            }
            previous = body;
        }
    });
    layout.PairCentre(0, _rayX, _rayZ);
    for (int i = 0; i < 50; ++i)
        Step();
}

PeerWorldScene::~PeerWorldScene() = default;

void PeerWorldScene::Step() {
    _world->Step(kRopeFixedStep, 8, 3);
    NearestHit hit;
    _world->RayCast(&hit, b2Vec2(_rayX - 5, _rayZ + 0.01f), b2Vec2(_rayX + 5, _rayZ + 0.01f));
}

int PeerWorldScene::ContactCount() const {
    int touching = 0;
    for (const b2Contact* c = _world->GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++touching;
    return touching;
}

} // namespace pr::bench
