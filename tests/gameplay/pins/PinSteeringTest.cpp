#include "platform//loop/Time.h"
#include "platform/signal/ScopedConnection.h"
#include "tests/gameplay/fixtures/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace board_tests {
namespace {

/// Rope 0 along row 2; rope 1 along row 0, its pin p carried across rope 0.
constexpr const char* kTwoRows = R"({
  "grid": {"rows": 5, "columns": 5, "cellSize": {"x": 0.5, "y": 0.5}, "gridPivot": {"x": -1.25, "y": 0, "z": -1.25}},
  "pins": [
    {"id": "a1", "slot": {"column": 0, "row": 2}},
    {"id": "a2", "slot": {"column": 4, "row": 2}},
    {"id": "c1", "slot": {"column": 0, "row": 0}},
    {"id": "p", "slot": {"column": 4, "row": 0}}
  ],
  "ropes": [
    {"elements": [{"begin": "a1", "end": "a2", "particleCount": 41}]},
    {"elements": [{"begin": "c1", "end": "p", "particleCount": 41}]}
  ]
})";

class PinSteering : public BoardFixture {
protected:
    /// Where the two ropes cross on the board seen from above, how far apart in height they are
    /// there; one rope passing through the other crosses it at the same height.
    float SmallestHeightAtCrossing() {
        const pr::IRopeSolver& solver = level.Solver->Solver();
        auto a = Element(0, 0).SolverIndices();
        auto c = Element(1, 0).SolverIndices();
        float smallest = std::numeric_limits<float>::max();
        for (size_t i = 1; i < a.size(); ++i)
            for (size_t j = 1; j < c.size(); ++j) {
                pr::Vector3 p0 = solver.Position(a[i - 1]).XYZ(), p1 = solver.Position(a[i]).XYZ();
                pr::Vector3 q0 = solver.Position(c[j - 1]).XYZ(), q1 = solver.Position(c[j]).XYZ();
                float d = (p1.x - p0.x) * (q1.z - q0.z) - (p1.z - p0.z) * (q1.x - q0.x);
                if (std::fabs(d) < 1e-9f) continue;
                float t = ((q0.x - p0.x) * (q1.z - q0.z) - (q0.z - p0.z) * (q1.x - q0.x)) / d;
                float u = ((q0.x - p0.x) * (p1.z - p0.z) - (q0.z - p0.z) * (p1.x - p0.x)) / d;
                if (t < 0 || t > 1 || u < 0 || u > 1) continue;
                float height = std::fabs((p0.y + (p1.y - p0.y) * t) - (q0.y + (q1.y - q0.y) * u));
                smallest = std::min(smallest, height);
            }
        return smallest;
    }

    /// The deepest overlap of a particle of one rope with a particle of the other (negative: overlap).
    float DeepestOverlap() {
        const pr::IRopeSolver& solver = level.Solver->Solver();
        float deepest = std::numeric_limits<float>::max();
        for (int a : Element(0, 0).SolverIndices())
            for (int b : Element(1, 0).SolverIndices()) {
                float gap = pr::Vector3::Distance(solver.Position(a).XYZ(), solver.Position(b).XYZ()) -
                            solver.ParticleRadius(a) - solver.ParticleRadius(b);
                deepest = std::min(deepest, gap);
            }
        return deepest;
    }
};

TEST_F(PinSteering, PinDraggedAtFullSpeedAcrossARopeNeverPassesThroughIt) {
    LevelTemplate twoRows = Parse(kTwoRows);
    LayStraight(twoRows);
    // Rope 1 gets slack to spare, so only rope 0 can stop the pin.
    RopeElementTemplate& carried = twoRows.Ropes[1].Elements[0];
    carried.RopeMaxLength = 4;
    carried.ParticleCount = 81;
    carried.RopeSaveData.reset();
    Build(twoRows);
    StartAndSettle();
    ASSERT_EQ(TouchingContacts(), 0);

    float deepest = std::numeric_limits<float>::max();
    float lowestCrossing = std::numeric_limits<float>::max();
    float fastest = 0;
    pr::Vector3 last = Pin("p").GetTransform().Position();
    pr::ScopedConnection connection =
        level.Solver->Solver().StepEnded().Connect([&](const pr::IRopeSolver&, float) {
            deepest = std::min(deepest, DeepestOverlap());
            lowestCrossing = std::min(lowestCrossing, SmallestHeightAtCrossing());
            pr::Vector3 now = Pin("p").GetTransform().Position();
            fastest = std::max(fastest, pr::Vector3::Distance(now, last));
            last = now;
        });
    // The finger jumps to the far side at once: the pin steers at its top speed.
    Press(4, 0);
    pr::Vector2 target = FingerPoint(4, 4);
    Field().ProcessDrag({0, 1}, target);
    RunFixedSteps(30);
    connection.Disconnect();

    EXPECT_GT(fastest, 0.2f) << "the pin should have moved at speed";
    // The carried rope presses against rope 0 a little and never gets through it: wherever the
    // two cross seen from above, one lies over the other.
    EXPECT_GT(deepest, -0.5f * 0.05f);
    EXPECT_GT(lowestCrossing, 0.05f);
    EXPECT_LT(Pin("p").GetTransform().Position().z, CellCenter(4, 2).z) << "rope 0 holds the pin back";
    Release();
    Settle();
    EXPECT_EQ(RopeCount(), 2u) << "the ropes touch where one stopped the other";
}

} // namespace
} // namespace board_tests
