/*
 * Builds the rope board in Box2D twice, once as free-standing b2Rope objects and once as chains of
 * circles in a b2World, and measures both with the same figures. ForEachRope gives both
 * constructors the end points, with the board's z as Box2D's y. Each constructor adds up the
 * straight rope lengths as the rest length that Figures reports beside the current length. The
 * world scene takes 50 steps while being constructed; the rope scene starts exactly as laid out.
 */
#include "bench/rope_solver/PeerScenes.h"

#include <box2d/b2_rope.h>
#include <box2d/box2d.h>

#include <utility>

namespace pr::bench {
namespace {

/// Calls `fn(from, to)` (points in the board plane: x and z) for every rope of the layout.
template <typename Fn> void ForEachRope(const BoardLayout& layout, Fn&& fn) {
    const float half = layout.RopeLength() / 2;
    for (int k = 0; k < layout.ropes / 2; ++k) {
        float x, z;
        layout.PairCentre(k, x, z);
        fn(b2Vec2(x - half, z), b2Vec2(x + half, z));
        // The plane has no height to separate a pair, so both ropes pass through its centre. With
        // the default layout their circles overlap there from the start in the world scene.
        fn(b2Vec2(x, z - half), b2Vec2(x, z + half));
    }
}

/// Keeps the nearest hit of a ray cast.
class NearestHit : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
        nearest = fraction;
        // Returning the fraction clips the ray at this hit, so later reports can only be as near
        // or nearer and the last one stored is the nearest. With no hit, `nearest` stays 1, the
        // ray's far end.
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
        // Create copies vertices and masses into the rope, which is why the same two vectors can
        // be refilled and reused for the next rope.
        def.vertices = vertices.data();
        def.count = n;
        def.masses = masses.data();
        def.gravity.SetZero();
        // Every tuning field is set: Box2D 2.4.1's tuning constructor leaves the XPBD stretch
        // stiffness and damping uninitialised.
        b2RopeTuning& tuning = def.tuning;
        tuning.stretchingModel = b2_xpbdStretchingModel;
        tuning.bendingModel = b2_pbdAngleBendingModel;
        tuning.damping = 0.0f;
        // The XPBD stretch model works from stretchHertz and stretchDamping, the PBD angle model
        // from bendStiffness. Switching a model therefore also changes which of these values
        // count.
        tuning.stretchStiffness = 1.0f;
        tuning.stretchHertz = 30.0f;
        tuning.stretchDamping = 4.0f;
        tuning.bendStiffness = 0.5f;
        tuning.bendHertz = 1.0f;
        tuning.bendDamping = 0.0f;
        tuning.isometric = false;
        tuning.fixedEffectiveMass = false;
        tuning.warmStart = false;
        _rest += (to - from).Length();
        auto rope = std::make_unique<b2Rope>();
        rope->Create(def);
        _ropes.push_back(std::move(rope));
    });
}

// Defined here, where b2Rope is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it. The same holds for b2World below.
PeerRopeScene::~PeerRopeScene() = default;

namespace {

/// b2Rope keeps its vertices private; its debug drawing hands them out one segment at a time.
class VertexReader : public b2Draw {
public:
    void DrawPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawSolidPolygon(const b2Vec2*, int32, const b2Color&) override {}
    void DrawCircle(const b2Vec2&, float, const b2Color&) override {}
    void DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) override {}
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color&) override {
        // A rope of n vertices arrives as n - 1 segments in order, 63 for 64 particles, so summing
        // them gives its length and every vertex is seen at least once.
        segments.push_back({p1, p2});
    }
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}
    std::vector<std::pair<b2Vec2, b2Vec2>> segments;
};

} // namespace

RopeFigures PeerRopeScene::Figures() const {
    RopeFigures figures;
    for (const auto& rope : _ropes) {
        VertexReader reader;
        rope->Draw(&reader);
        for (const auto& [a, b] : reader.segments) {
            figures.finite = figures.finite && a.IsValid() && b.IsValid();
            figures.length += (b - a).Length();
        }
    }
    figures.rest = _rest;
    return figures;
}

void PeerRopeScene::Step() {
    // The last argument shifts the pinned vertices from their laid-out places; zero keeps the ends
    // still.
    for (auto& rope : _ropes)
        rope->Step(kRopeFixedStep, kRopeSubsteps, b2Vec2(0, 0));
}

PeerWorldScene::PeerWorldScene(const BoardLayout& layout) : _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    const int n = layout.particlesPerRope;
    b2CircleShape circle;
    circle.m_radius = layout.radius;
    // Fixtures sharing a negative group index never collide. The ropes get -1, -2 and so on, and
    // fixtures of different groups fall back to the default category filter, which lets ropes
    // touch each other.
    int16 group = 0;
    ForEachRope(layout, [&](b2Vec2 from, b2Vec2 to) {
        --group; // particles of one rope never collide with each other, as neighbours in ours
        b2Body* previous = nullptr;
        _rest += (to - from).Length();
        _chains.emplace_back();
        for (int i = 0; i < n; ++i) {
            b2BodyDef bodyDef;
            bodyDef.type = (i == 0 || i == n - 1) ? b2_staticBody : b2_dynamicBody;
            bodyDef.position = from + (static_cast<float>(i) / (n - 1)) * (to - from);
            bodyDef.linearDamping = 0.02f;
            b2Body* body = _world->CreateBody(&bodyDef);
            b2FixtureDef fixture;
            fixture.shape = &circle;
            // Box2D takes a circle's mass as density times its area, so each dynamic body weighs
            // 0.1 at any radius, the same as an inner vertex in PeerRopeScene.
            fixture.density = 0.1f / (b2_pi * layout.radius * layout.radius);
            fixture.friction = 0.3f;
            fixture.filter.groupIndex = group;
            body->CreateFixture(&fixture);
            if (previous) {
                b2RevoluteJointDef joint;
                // The joint sits halfway between neighbours, 0.025 from each centre at spacing
                // 0.05. A bent chain therefore brings centres closer together than at rest, which
                // lowers the length Figures measures.
                joint.Initialize(previous, body, 0.5f * (previous->GetPosition() + body->GetPosition()));
                _world->CreateJoint(&joint);
            }
            previous = body;
            // Borrowed pointer: the world owns the body, so the chains are valid only as long as
            // `_world` lives.
            _chains.back().push_back(body);
        }
    });
    // Must come before the settling steps, because Step already casts the ray from this point.
    layout.PairCentre(0, _rayX, _rayZ);
    for (int i = 0; i < 50; ++i)
        Step();
}

PeerWorldScene::~PeerWorldScene() = default;

void PeerWorldScene::Step() {
    _world->Step(kRopeFixedStep, 8, 3);
    NearestHit hit;
    // Runs along x, 0.01 beside the first rope's laid-out centre line, and so passes through a
    // whole row of circles when the radius is 0.05.
    _world->RayCast(&hit, b2Vec2(_rayX - 5, _rayZ + 0.01f), b2Vec2(_rayX + 5, _rayZ + 0.01f));
}

RopeFigures PeerWorldScene::Figures() const {
    RopeFigures figures;
    for (const auto& chain : _chains) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            b2Vec2 p = chain[i]->GetPosition();
            figures.finite = figures.finite && p.IsValid();
            if (i > 0) figures.length += (p - chain[i - 1]->GetPosition()).Length();
        }
    }
    figures.rest = _rest;
    return figures;
}

int PeerWorldScene::ContactCount() const {
    int touching = 0;
    // The list also holds pairs whose bounding boxes merely overlap, so each contact is asked
    // whether its shapes really touch.
    for (const b2Contact* c = _world->GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++touching;
    return touching;
}

} // namespace pr::bench
