/*
 * Checks how a rope is lengthened and shortened at its cursor. A request made with ChangeLength
 * waits until the next Step, which then adds or removes particles, so the tests step before they
 * look at the particle list. They compare two solvers given equal requests, push shrinking to its
 * limit, feed in values that are not finite, and copy a settled shape from one solver to another.
 * The last of these works only because equal requests give equal particle lists.
 */
#include "platform/log/LogCapture.h"
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace pr {
namespace {

using test::RopeScene;
constexpr float kR = RopeScene::kRadius;

// One series of length changes; `mu` and `direction` go straight to SetCursor before the first
// change.
struct CursorCase {
    const char* name;
    float mu;
    bool direction;
    std::vector<float> changes; ///< one per step
};

class RopeCursor : public ::testing::TestWithParam<CursorCase> {};

// Copies the positions in rope order, all four components, so that two ropes can be compared as
// raw memory.
std::vector<Vector4> Shape(const RopeScene& scene, RopeHandle rope) {
    std::vector<Vector4> shape;
    for (int p : scene.solver.RopeParticles(rope))
        shape.push_back(scene.solver.Position(p));
    return shape;
}

// The same cursor requests on the same rope give the same particles, index for index and bit
// for bit, and the rest length moves by exactly what was asked.
TEST_P(RopeCursor, SameRequestsGiveTheSameParticles) {
    const CursorCase& c = GetParam();
    RopeScene first, second;
    for (RopeScene* scene : {&first, &second}) {
        RopeHandle rope = scene->AddRope({{-0.5f, kR, 0}, {0.5f, kR, 0}});
        scene->solver.SetCursor(rope, c.mu, c.direction);
        // The expected length starts from the solver's own value and adds up the requests. For
        // "shrink" on this rope of about 1, it goes to about 0.69 and then 0.59.
        float expected = scene->solver.RopeRestLength(rope);
        for (float change : c.changes) {
            scene->solver.ChangeLength(rope, change);
            EXPECT_FLOAT_EQ(scene->solver.RopeRestLength(rope), expected) << "applied only by the next step";
            scene->Step();
            expected += change;
            EXPECT_NEAR(scene->solver.RopeRestLength(rope), expected, 1e-4f);
            // Elements stay near one spacing apart: the cursor splits and merges as it goes.
            for (const auto& e : scene->solver.RopeElements(rope))
                EXPECT_LE(e.restLength, kR * 1.001f);
        }
    }
    // The handles made in the loop are out of scope here. Each scene creates a single rope, and
    // this literal must name that first rope.
    RopeHandle a{0, 0}, b{0, 0};
    ASSERT_EQ(std::vector<int>(first.solver.RopeParticles(a).begin(), first.solver.RopeParticles(a).end()),
              std::vector<int>(second.solver.RopeParticles(b).begin(), second.solver.RopeParticles(b).end()));
    auto sa = Shape(first, a), sb = Shape(second, b);
    // A byte comparison is stricter than ==, as 0 and -0 differ. The sizes are already known to
    // match, because the index lists were asserted equal above.
    EXPECT_EQ(std::memcmp(sa.data(), sb.data(), sa.size() * sizeof(Vector4)), 0);
}

// The cases put the cursor at both ends and inside the rope, and use both directions, since each
// picks a different place to split or merge.
INSTANTIATE_TEST_SUITE_P(Requests, RopeCursor,
                         ::testing::Values(CursorCase{"grow_forward", 0.5f, true, {0.37f, 0.2f}},
                                           CursorCase{"grow_backward", 0.5f, false, {0.37f}},
                                           CursorCase{"grow_at_start", 0.0f, true, {0.33f}},
                                           CursorCase{"grow_at_end", 1.0f, true, {0.33f}},
                                           CursorCase{"shrink", 0.5f, true, {-0.31f, -0.1f}},
                                           CursorCase{"grow_then_shrink", 0.3f, false, {0.5f, -0.42f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RopeCursor, GrowingAddsOneParticlePerSpacing) {
    RopeScene scene;
    RopeHandle rope = scene.AddRope({{-0.5f, kR, 0}, {0.5f, kR, 0}});
    auto before = scene.solver.RopeParticles(rope).size();
    // Elements are one radius long here, so ten radii of new rope must bring exactly ten new
    // particles.
    scene.solver.ChangeLength(rope, 10 * kR);
    scene.Step();
    EXPECT_EQ(scene.solver.RopeParticles(rope).size(), before + 10);
}

TEST(RopeCursor, ShrinkingNeverRemovesTiedParticlesOrTheEnds) {
    RopeScene scene;
    auto a = scene.AddPin({-0.5f, 0, 0}), b = scene.AddPin({0.5f, 0, 0});
    RopeHandle rope = scene.AddRope({{-0.5f, kR, 0}, {0.5f, kR, 0}});
    scene.solver.Attach(rope, 0, a.solverCollider, AttachmentType::Static);
    scene.solver.Attach(rope, -1, b.solverCollider, AttachmentType::Static);
    auto particles = scene.solver.RopeParticles(rope);
    // The indices are copied out now because the shrink changes the list, and the span is fetched
    // again afterwards.
    int first = particles.front(), last = particles.back();
    scene.solver.SetCursor(rope, 0.5f, true);
    // Asks for far more than the rope of length 1 has. The solver must stop once just the
    // protected particles are left, with a rest length above 0 but under 0.05.
    scene.solver.ChangeLength(rope, -5.0f);
    scene.Step(2);
    particles = scene.solver.RopeParticles(rope);
    ASSERT_GE(particles.size(), 2u);
    EXPECT_EQ(particles.front(), first);
    EXPECT_EQ(particles.back(), last);
    EXPECT_GT(scene.solver.RopeRestLength(rope), 0.0f);
    EXPECT_LT(scene.solver.RopeRestLength(rope), 0.05f);
}

TEST(RopeCursor, ValuesThatAreNotNumbersAreIgnoredAndLogged) {
    RopeScene scene;
    RopeHandle rope = scene.AddRope({{-0.5f, kR, 0}, {0.5f, kR, 0}});
    float rest = scene.solver.RopeRestLength(rope);
    // Capturing starts after the set-up, so the count below covers just the three bad calls and
    // the step.
    LogCapture log;
    scene.solver.ChangeLength(rope, NAN);
    scene.solver.ChangeLength(rope, INFINITY);
    scene.solver.SetPosition(scene.solver.RopeParticles(rope)[0], {NAN, 0, 0, 0});
    scene.Step();
    EXPECT_FLOAT_EQ(scene.solver.RopeRestLength(rope), rest);
    EXPECT_TRUE(std::isfinite(scene.ParticlePosition(rope, 0).x));
    // One warning for each refused call: NaN length, infinite length and NaN position. The step
    // itself must add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
}

} // namespace
} // namespace pr

namespace pr {
namespace {

// A rope held at both ends, with its ties kept so that they can be switched off and on together.
struct TiedRope {
    RopeScene::Pin a, b;
    RopeHandle rope;
    std::vector<AttachmentHandle> ties;
};

// Both solvers must be set up through this function: the same rope and the same order of calls are
// what make their particle lists match. The ties are stored start first, then end.
TiedRope LayTiedRope(RopeScene& scene) {
    TiedRope t;
    t.a = scene.AddPin({0, 0, 0});
    t.b = scene.AddPin({0.8f, 0, 0});
    t.rope = scene.AddRope({{0, kR, 0}, {0.8f, kR, 0}});
    t.ties.push_back(scene.solver.Attach(t.rope, 0, t.a.solverCollider, AttachmentType::Static));
    t.ties.push_back(scene.solver.Attach(t.rope, -1, t.b.solverCollider, AttachmentType::Static));
    return t;
}

// A stored shape is taken from one solver after growing a rope to its full length and written
// into another that grew the same rope the same way: the particle lists match one for one.
TEST(RopeCursor, StoredShapeFitsARopeGrownTheSameWay) {
    RopeScene baker;
    TiedRope baked = LayTiedRope(baker);
    baker.solver.ChangeLength(baked.rope, 0.2f);
    // The first step applies the growth and the others let the longer rope settle before its shape
    // is read.
    baker.Step(60);
    std::vector<Vector4> positions;
    for (int p : baker.solver.RopeParticles(baked.rope))
        positions.push_back(baker.solver.Position(p));

    RopeScene game;
    TiedRope live = LayTiedRope(game);
    // The ties are off while positions are written, so they cannot pull the ends back. Switching
    // them on afterwards makes them hold the ends where the stored shape put them.
    for (auto tie : live.ties)
        game.solver.SetAttachmentEnabled(tie, false);
    game.solver.ChangeLength(live.rope, 0.2f);
    // The growth has to be applied before the stored shape is written, or the live rope would
    // still have its shorter particle list.
    game.Step();
    // Turned only after the growth step. The baker never changes its direction, so turning earlier
    // could make the two ropes grow differently.
    game.solver.SetCursorDirection(live.rope, false);
    auto particles = game.solver.RopeParticles(live.rope);
    ASSERT_EQ(particles.size(), positions.size());
    for (std::size_t i = 0; i < particles.size(); ++i)
        game.solver.SetPosition(particles[i], positions[i]);
    for (auto tie : live.ties)
        game.solver.SetAttachmentEnabled(tie, true);
    game.Step();
    EXPECT_NEAR(game.solver.RopeLength(live.rope), baker.solver.RopeLength(baked.rope), 0.01f);
    EXPECT_NEAR(Vector3::Distance(game.ParticlePosition(live.rope, 0), positions.front().XYZ()), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(game.ParticlePosition(live.rope, -1), positions.back().XYZ()), 0, 1e-4f);
}

} // namespace
} // namespace pr
