#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/boosters/Scissors.h"
#include "gameplay/level/SimpleTimer.h"
#include "gameplay/pins/PinDotweenAnimationsComponent.h"
#include "gameplay/view/RopePath.h"
#include "tests/gameplay/view/CurveChecks.h"
#include "tests/gameplay/view/LevelPictureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace view_tests {
namespace {

/// Moments of play on shipped levels at the window's size, kept as pictures for people to look
/// at: ropes lying over one another, a rope leaving, the scissors of a cut and the fan of a shuffle.
class BoardMoments : public LevelPicture {
protected:
    void WithBoosters() {
        BoosterTemplates::Register(Scenes().Templates());
        boosters = &level.Root->AddComponent<BoostersManager>(BoostersManager::Parts{
            std::string(BoosterTemplates::Scissors), std::string(BoosterTemplates::Fan)});
        boosters->Initialize(Field(), std::make_shared<SimpleTimer>());
    }
    /// Frames until `seconds` of game time have passed, then the picture of the last one.
    void RunFor(double seconds) {
        RunSeconds(seconds);
        Frame();
    }
    /// The screen point over a rope's middle particle.
    pr::Vector2 RopeMiddleOnScreen(size_t rope) {
        pr::RopeActorComponent& actor = Element(rope, 0);
        std::span<const int> particles = actor.SolverIndices();
        pr::Vector3 s =
            View().WorldToScreenPoint(level.Solver->Solver().Position(particles[particles.size() / 2]).XYZ());
        return {s.x, s.y};
    }

    /// Pixels of the last picture in a box of `half` pixels about `centre` that `match`.
    int CountIn(pr::Vector2 centre, pr::Vector2 half, const std::function<bool(const Color&)>& match) const {
        int count = 0;
        for (int y = std::max(0, static_cast<int>(centre.y - half.y));
             y < std::min(kHeight, static_cast<int>(centre.y + half.y)); ++y)
            for (int x = std::max(0, static_cast<int>(centre.x - half.x));
                 x < std::min(kWidth, static_cast<int>(centre.x + half.x)); ++x)
                if (match(shot->GetPixelFromBottom(x, y))) ++count;
        return count;
    }
    /// Light steel: bright and nearly grey.
    static bool IsSteel(const Color& c) { return Brightness(c) > 2.3f && Saturation(c) < 0.15f; }

    BoostersManager* boosters = nullptr;
};

TEST_F(BoardMoments, ThreeLevelsAsStored) {
    for (const char* file : {"level_003.json", "level_005.json", "level_009.json"}) {
        SCOPED_TRACE(file);
        Open(file, true);
        Frame();
        Save(std::string("stored-") + std::string(file).substr(0, 9));
        for (size_t rope = 0; rope < RopeCount(); ++rope)
            EXPECT_GT(ShareInItsColour(rope), 0.4f) << "rope " << rope;
        pr::DestroyImmediate(*level.Root);
        RunFrames(1);
    }
}

TEST_F(BoardMoments, RopeLyingOverAnotherIsDrawnOverIt) {
    Open("level_005.json", true);
    Frame();
    Save("moment-crossing");
    // Where the two ropes come nearest seen from above, and which of them lies higher there.
    std::span<const int> a = Element(0, 0).SolverIndices(), b = Element(1, 0).SolverIndices();
    const pr::IRopeSolver& solver = level.Solver->Solver();
    float nearest = 1e9f;
    pr::Vector3 pa, pb;
    for (int i : a)
        for (int j : b) {
            pr::Vector3 p = solver.Position(i).XYZ(), q = solver.Position(j).XYZ();
            float d = std::hypot(p.x - q.x, p.z - q.z);
            if (d < nearest) nearest = d, pa = p, pb = q;
        }
    ASSERT_LT(nearest, 0.05f) << "the ropes of this level cross";
    size_t top = pa.y > pb.y ? 0 : 1;
    pr::Vector3 crossing = top == 0 ? pa : pb;
    // Close up: the camera a unit and a half above the crossing.
    level.Camera->CameraObject()->GetTransform().SetPosition(crossing + pr::Vector3(0, 1.5f, 0));
    Frame();
    Save("moment-crossing-close");
    Color seen = At(crossing);
    EXPECT_LT(HueDistance(seen, RopeColor(top)), 15) << seen << " at the crossing, top rope " << top;
}

TEST_F(BoardMoments, LeavingPinKeepsItsShapeAsItFliesIntoTheOther) {
    Open("level_002.json");
    RopePin& pulled = *Field().Ropes()[0]->RopeElements()[0]->Begin();
    Color color = PinColor(pulled);
    Frame();
    float reach = 2 * BoardMeshes::PinHeadRadius *
                  View().PixelsPerUnitAt(View().DepthOf(pulled.GetTransform().Position()));
    // Seen edge-on a flat figure thins in one direction: the narrower of its two spans counts.
    auto span = [&] {
        pr::Vector2 head = HeadOnScreen(pulled);
        return std::min(HeadWidth(*shot, head, color, reach), HeadHeight(*shot, head, color, reach));
    };
    int resting = span();
    ASSERT_GT(resting, 10);
    Field().Ropes()[0]->RemoveRopeFromGameField(nullptr);
    // Half way through its flight the body has tipped over by a quarter turn.
    RunFor(0.5 * pulled.GetGameObject().GetComponent<PinDotweenAnimationsComponent>()->CollapseMoveTime());
    Save("moment-collapse");
    EXPECT_GT(span(), 0.85f * resting);
}

TEST_F(BoardMoments, LeavingRopeIsDrawnWithoutCoilsWhileItIsReeledIn) {
    Open("level_002.json");
    pr::Ref<pr::RopeActorComponent> leaving(Element(0, 0));
    float radius = leaving->Desc().radius;
    Field().Ropes()[0]->RemoveRopeFromGameField(nullptr);
    RopePath path;
    std::vector<pr::Vector3> particles;
    int frames = 0;
    for (; leaving && frames < 60; ++frames) {
        particles.clear();
        for (int i : leaving->SolverIndices())
            particles.push_back(level.Solver->Solver().Position(i).XYZ());
        const std::vector<pr::Vector3>& curve = path.Build(particles, radius);
        EXPECT_FALSE(CrossesItself(curve)) << "frame " << frames;
        EXPECT_LT(SharpestTurn(curve), 60) << "frame " << frames;
        RunFrames(1);
    }
    EXPECT_GT(frames, 5) << "the collapse was not seen";
}

TEST_F(BoardMoments, ScissorsFlyToTheRopeAndShutOnIt) {
    Open("level_002.json");
    WithBoosters();
    boosters->ActivateBooster("cut_rope");
    pr::Vector2 target = RopeMiddleOnScreen(0);
    boosters->ProcessTouch(target, true);
    RunFor(0.7);
    Save("moment-scissors-flying");
    auto* scissors = level.Root->GetComponentInChildren<Scissors>();
    ASSERT_NE(scissors, nullptr);
    pr::Vector3 at = View().WorldToScreenPoint(scissors->GetTransform().Position());
    EXPECT_GT(CountIn({at.x, at.y}, {80, 80}, IsSteel), 60) << "no blades by the flying scissors";
    RunFor(Scissors::FlyTime - 0.7 + 0.1);
    Save("moment-scissors-cut");
    // Arrived on the rope's middle, where the cut is.
    EXPECT_GT(CountIn(target, {60, 60}, IsSteel), 60) << "no blades at the cut";
    // Gone with their animation.
    RunFor(1);
    EXPECT_EQ(level.Root->GetComponentInChildren<Scissors>(), nullptr);
}

TEST_F(BoardMoments, FanBlowsFromTheBottomWhileTheGridTurns) {
    Open("level_002.json");
    WithBoosters();
    const Color blade = Color::FromBytes(120, 200, 255);
    auto isBlade = [&blade](const Color& c) { return HueDistance(c, blade) < 12 && Saturation(c) > 0.3f; };
    pr::Vector2 lowQuarter{kWidth / 2.0f, kHeight / 8.0f}, lowHalfSize{kWidth / 2.0f, kHeight / 8.0f};
    Frame();
    EXPECT_EQ(CountIn(lowQuarter, lowHalfSize, isBlade), 0);
    boosters->ActivateBooster("shuffle");
    RunFor(0.7);
    Save("moment-fan");
    EXPECT_GT(CountIn(lowQuarter, lowHalfSize, isBlade), 2000) << "no fan at the bottom of the view";
    RunFor(1.2);
    EXPECT_EQ(CountIn(lowQuarter, lowHalfSize, isBlade), 0) << "the fan stayed after its animation";
}

} // namespace
} // namespace view_tests
