#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/level/SimpleTimer.h"
#include "gameplay/ropes/RopeElement.h"
#include "tests/gameplay/fixtures/BoardFixture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// On the real solver: the shuffle turns the grid over and the ropes turn with it.
namespace board_tests {
namespace {

class ShuffleFlip : public BoardFixture {
protected:
    /// The largest share by which a particle of any rope lies farther from its rope's two pins
    /// than the rope's length reaches: |p - a| + |p - b| = rest length is as far as a rope between
    /// pins at a and b can go.
    float WorstReach() const {
        float worst = 0;
        for (size_t r = 0; r < RopeCount(); ++r) {
            RopeElement& element = *Field().Ropes()[r]->RopeElements()[0];
            pr::Vector3 a = element.Begin()->GetTransform().Position();
            pr::Vector3 b = element.End()->GetTransform().Position();
            for (int i : Element(r, 0).SolverIndices()) {
                pr::Vector3 p = level.Solver->Solver().Position(i).XYZ();
                worst = std::max(worst, (pr::Vector3::Distance(p, a) + pr::Vector3::Distance(p, b)) /
                                            Element(r, 0).RestLength());
            }
        }
        return worst;
    }
    /// The highest point of each rope.
    std::vector<float> Tops() const {
        std::vector<float> tops;
        for (size_t r = 0; r < RopeCount(); ++r) {
            float top = -1e9f;
            for (int i : Element(r, 0).SolverIndices())
                top = std::max(top, level.Solver->Solver().Position(i).y);
            tops.push_back(top);
        }
        return tops;
    }
};

// Two crossing ropes, the second lying over the first. While the fan blows the grid turns over
// about its long axis: its pins swing under the board and over it. The ropes stay between their
// pins all the way (left to the floor and the swinging pins, they bunched into a knot in the
// middle, half again as far from their pins as they are long), and once the grid has turned they
// lie on the board in the reverse order, the first over the second, at rest.
TEST_F(ShuffleFlip, RopesTurnOverWithTheGridInsteadOfBunchingUp) {
    // A board of its own, so that the shipped levels can change without moving these bounds.
    std::ifstream file(pr::test::SourceConfigDir().parent_path() /
                       "tests/gameplay/boosters/two_crossing_ropes.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Build(Parse(text));
    StartAndSettle();
    BoosterTemplates::Register(Scenes().Templates());
    auto& boosters = level.Root->AddComponent<BoostersManager>(
        BoostersManager::Parts{std::string(BoosterTemplates::Scissors), std::string(BoosterTemplates::Fan)});
    boosters.Initialize(Field(), std::make_shared<SimpleTimer>());
    ASSERT_EQ(RopeCount(), 2u);
    std::vector<float> before = Tops();
    ASSERT_GT(before[1], before[0] + 0.05f) << "the level's second rope lies over the first";
    const float atRest = WorstReach();

    bool turned = false;
    boosters.OnBoosterComplete.Add([&](IGameBooster&) { turned = true; });
    boosters.ActivateBooster("shuffle");
    float worst = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!turned) worst = std::max(worst, WorstReach());
            return turned;
        },
        5));
    EXPECT_LT(worst, atRest + 0.05f) << "the ropes left their pins while the grid turned";

    RunSeconds(1);
    ASSERT_EQ(RopeCount(), 2u);
    std::vector<float> after = Tops();
    EXPECT_GT(after[0], after[1] + 0.05f) << "turned over, the first rope lies over the second";
    EXPECT_LT(WorstReach(), atRest + 0.05f);
    for (size_t r = 0; r < RopeCount(); ++r)
        for (int i : Element(r, 0).SolverIndices()) {
            EXPECT_GT(level.Solver->Solver().Position(i).y, 0.0f) << "rope " << r << " under the board";
            EXPECT_LT(level.Solver->Solver().Velocity(i).XYZ().Magnitude(), 0.1f)
                << "rope " << r << " moving";
        }
}

} // namespace
} // namespace board_tests
