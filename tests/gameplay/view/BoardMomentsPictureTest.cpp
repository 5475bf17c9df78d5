#include "gameplay/boosters/BoosterTemplates.h"
#include "gameplay/boosters/BoostersManager.h"
#include "gameplay/level/SimpleTimer.h"
#include "gameplay/pins/PinDotweenAnimationsComponent.h"
#include "tests/gameplay/view/LevelPictureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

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

TEST_F(BoardMoments, RopesCrossing) {
    Open("level_005.json", true);
    Frame();
    Save("moment-crossing");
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

TEST_F(BoardMoments, ScissorsOfACut) {
    Open("level_002.json");
    WithBoosters();
    boosters->ActivateBooster("cut_rope");
    boosters->ProcessTouch(RopeMiddleOnScreen(0), true);
    RunFor(0.7);
    Save("moment-scissors-flying");
    RunFor(0.5);
    Save("moment-scissors-cut");
}

TEST_F(BoardMoments, FanMidShuffle) {
    Open("level_002.json");
    WithBoosters();
    boosters->ActivateBooster("shuffle");
    RunFor(0.7);
    Save("moment-fan");
}

} // namespace
} // namespace view_tests
