/*
 * Checks ray queries against ropes. A query is queued with EnqueueRaycast, answered during the
 * next Step and delivered through the QueryResults event, which the fixture stores in `answers`
 * while counting the reports. Results name a simplex, so RopeOf follows the solver's tables from
 * there to the rope.
 */
#include "tests/platform/ropes/RopeScene.h"

#include <gtest/gtest.h>

namespace pr {
namespace {

using test::RopeScene;
constexpr float kR = RopeScene::kRadius;

/// Two ropes lying along x at z = 0 and z = 1, floating (no gravity) so their height is known.
class RopeQuery : public ::testing::Test {
protected:
    void SetUp() override {
        scene.solver.SetGravity(Vector3::Zero());
        near = scene.AddRope({{-1, 1, 0}, {1, 1, 0}});
        far = scene.AddRope({{-1, 0.5f, 1}, {1, 0.5f, 1}});
        // Each report replaces the previous answers, so an empty report clears them; `reports`
        // tells an empty report from none at all.
        scene.solver.QueryResults().Connect([this](const IRopeSolver&, std::span<const QueryResult> results) {
            ++reports;
            answers.assign(results.begin(), results.end());
        });
    }
    // Goes from simplex to particle to rope, as a result does not carry the rope itself.
    RopeHandle RopeOf(const QueryResult& r) const {
        return scene.solver.ParticleRope(scene.solver.SimplexParticle(r.simplexIndex));
    }

    RopeScene scene;
    RopeHandle near, far;
    int reports = 0;
    std::vector<QueryResult> answers;
};

TEST_F(RopeQuery, AnswersTheNearestRopeInTheNextReportNotAtOnce) {
    RayQuery query;
    query.ray = Ray({0.02f, 5, 0}, Vector3::Down());
    query.filter = 0xFFFF0001u;
    query.maxDistance = 50;
    query.thickness = 0.1f;
    int index = scene.solver.EnqueueRaycast(query);
    // Queuing alone must not raise a report.
    EXPECT_EQ(reports, 0);
    scene.Step();
    ASSERT_EQ(reports, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].queryIndex, index);
    EXPECT_EQ(RopeOf(answers[0]), near);
    // The ray starts at y = 5 and the rope's axis is at y = 1, which leaves 4. The rope's radius
    // and the ray's thickness of 0.1 both bring the first touch nearer.
    EXPECT_NEAR(answers[0].distanceAlongRay, 4 - kR - 0.1f, 0.01f);
    scene.Step();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(answers.empty()) << "a query is answered once";
}

// One downward ray and the rope it should hit; `onlyFar` limits the query to the far rope.
struct QueryCase {
    const char* name;
    Vector3 origin;
    float maxDistance;
    float thickness;
    CollisionFilter filter;
    bool onlyFar;
    int expected; ///< 0 none, 1 near, 2 far
};

// Takes the fixture from RopeQuery and adds just the parameter, so both suites share one set-up.
class RopeQueryCases : public RopeQuery, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(RopeQueryCases, FilterDistanceAndThicknessDecideTheHit) {
    const QueryCase& c = GetParam();
    RayQuery query;
    query.ray = Ray(c.origin, Vector3::Down());
    query.maxDistance = c.maxDistance;
    query.thickness = c.thickness;
    query.filter = c.filter;
    if (c.onlyFar) query.onlyRope = far;
    scene.solver.EnqueueRaycast(query);
    scene.Step();
    if (c.expected == 0) {
        EXPECT_TRUE(answers.empty());
        return;
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(RopeOf(answers[0]), c.expected == 1 ? near : far);
}

// Some rows traced: "too_short" ends at y = 5 - 3.5 = 1.5, above the near rope at 1. The "thick"
// and "thin" rows pass 0.12 beside that rope and differ only in the thickness of 0.1.
// "only_far_rope" points at the near rope, which the query leaves out, so nothing is hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RopeQueryCases,
    ::testing::Values(QueryCase{"over_near", {0, 5, 0}, 50, 0, kDefaultCollisionFilter, false, 1},
                      QueryCase{"over_far", {0, 5, 1}, 50, 0, kDefaultCollisionFilter, false, 2},
                      QueryCase{"between", {0, 5, 0.5f}, 50, 0, kDefaultCollisionFilter, false, 0},
                      QueryCase{"thick_reaches", {0, 5, 0.12f}, 50, 0.1f, kDefaultCollisionFilter, false, 1},
                      QueryCase{"thin_misses", {0, 5, 0.12f}, 50, 0, kDefaultCollisionFilter, false, 0},
                      QueryCase{"too_short", {0, 5, 0}, 3.5f, 0, kDefaultCollisionFilter, false, 0},
                      QueryCase{
                          "other_category", {0, 5, 0}, 50, 0, MakeCollisionFilter(0x0002, 0x0002), false, 0},
                      QueryCase{"only_far_rope", {0, 5, 0}, 50, 0, kDefaultCollisionFilter, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pr
