/*
 * Plays the boosters through BoostersManager on a scripted board and checks both what they report
 * and the state they leave. A test makes its ropes, calls StartLevel, arms a booster with
 * UseBooster, answers the rope query through TapRope or AnswerQuery, and then runs level time. The
 * messages land in relay->Sent, where their order counts as much as their content. The field's
 * input lock and the manager's active list are checked beside that log, because a booster can send
 * the right messages and still leave the level locked.
 */
#include "gameplay/boosters/BoostersManagerLink.h"
#include "gameplay/boosters/CutRopeBooster.h"
#include "gameplay/boosters/TimeFreezeBooster.h"
#include "tests/gameplay/boosters/BoosterBoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace boosters_test {
namespace {

using Messages = std::vector<std::string>;

/// Long enough for the scissors' flight and cut, the fan and the grid's turn.
constexpr double kEffectsSeconds = 2.5;

// Call this only while a freeze is the first active booster: an empty list makes at(0) throw, and
// a booster of another type makes the reference cast throw std::bad_cast, so a wrong state fails
// the test at this point.
TimeFreezeBooster& ActiveFreeze(BoosterBoard& board) {
    return dynamic_cast<TimeFreezeBooster&>(*board.boosters->ActiveBoosters().at(0));
}

struct ActivationCase {
    const char* name;
    // A function instead of a booster id, because the steps differ: the cut needs a tap on a rope,
    // the freeze needs two calls made from outside, the shuffle needs only time.
    std::function<void(BoosterBoard&)> play;
    Messages expected;
};

class BoosterActivation : public BoosterBoard, public ::testing::WithParamInterface<ActivationCase> {};

// The whole log is compared, so an extra, missing or reordered message fails a case. The three
// checks after it read separate state, each of which has to be back to normal.
TEST_P(BoosterActivation, SendsItsMessagesInOrderAndGivesTheLevelBack) {
    MakeRope("rope", 1);
    StartLevel();
    GetParam().play(*this);
    EXPECT_EQ(relay->Sent, GetParam().expected);
    EXPECT_FALSE(field->IsInputLocked());
    EXPECT_FALSE(relay->IsActivatingBooster());
    EXPECT_TRUE(boosters->ActiveBoosters().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterActivation,
    ::testing::Values(
        ActivationCase{"CutRope",
                       [](BoosterBoard& b) {
                           b.UseBooster("cut_rope");
                           b.TapRope(&b.Actor(*b.ropes[0], 0));
                           b.RunLevelSeconds(kEffectsSeconds);
                       },
                       {"lock cut_rope on", "started cut_rope", "activated cut_rope", "used cut_rope",
                        "lock cut_rope off"}},
        // The grid's turn ends before the fan's animation: the end of the activation still goes out.
        ActivationCase{
            "ShuffleTurnEndingBeforeFan",
            [](BoosterBoard& b) {
                // Other tests here pass "shuffle". Both spellings have to find the booster, and
                // the messages are expected with the capital.
                b.UseBooster("Shuffle");
                b.RunLevelSeconds(kEffectsSeconds);
            },
            {"lock Shuffle on", "started Shuffle", "lock Shuffle off", "activated Shuffle", "used Shuffle"}},
        ActivationCase{"FreezeTime",
                       [](BoosterBoard& b) {
                           b.UseBooster("freeze_time");
                           // The test reports the end of the UI animation itself and gives the
                           // freeze 15 seconds; the 15.1 run next take it just past its end.
                           ActiveFreeze(b).OnUIActivationAnimationComplete(15);
                           b.RunLevelSeconds(15.1);
                           // The freeze must still be listed as active after its time has run out,
                           // or at(0) would throw. Only after this call is the active list
                           // expected to be empty.
                           ActiveFreeze(b).InvokeOnBoosterComplete();
                       },
                       {"lock freeze_time on", "started freeze_time", "activated freeze_time",
                        "used freeze_time", "lock freeze_time off"}}),
    [](const ::testing::TestParamInfo<ActivationCase>& info) { return std::string(info.param.name); });

TEST_F(BoosterBoard, UnknownBoosterIdsAreIgnored) {
    MakeRope("rope", 1);
    StartLevel();
    // Activation and cancelling both have to accept an id that names no booster. The half second
    // that follows gives a delayed message time to show up in the log.
    boosters->ActivateBooster("magnet");
    boosters->CancelBooster("magnet");
    RunLevelSeconds(0.5);
    EXPECT_TRUE(boosters->ActiveBoosters().empty());
    EXPECT_TRUE(relay->Sent.empty());
}

TEST_F(BoosterBoard, LinkReachesTheManagerUntilItIsGone) {
    MakeRope("rope", 1);
    StartLevel();
    BoostersManagerLink link{pr::Ref<BoostersManager>(boosters)};
    // Addresses are compared, so the link has to hand out the manager's own event: a handler added
    // through the link is then raised by the manager.
    EXPECT_EQ(link.OnBoosterComplete(), &boosters->OnBoosterComplete);
    link.ActivateBooster("shuffle");
    EXPECT_EQ(boosters->ActiveBoosters().size(), 1u);
    link.Dispose();
    RunFrames(1);
    // Once the link is disposed its event getters return null, so a caller has to check the
    // pointer before it subscribes.
    EXPECT_EQ(link.OnBoosterActivationStarted(), nullptr);
    // These three calls have no expectation after them; the test passes if they return without a
    // crash or an exception.
    link.ActivateBooster("cut_rope");
    link.Tick(0.1f);
    link.ProcessTouch({1, 1}, true);
}

// ---- Cut rope ----

struct CutCase {
    const char* name;
    int elements;
    // Zero-based and less than elements, since it indexes RopeElements() directly.
    size_t hitElement;
    // False where the hit element is the rope's only one.
    bool ropeStays;
};

class RopeCut : public BoosterBoard, public ::testing::WithParamInterface<CutCase> {};

TEST_P(RopeCut, RemovesAOneElementRopeWholeAndOnlyTheHitElementOfALongerOne) {
    const CutCase& c = GetParam();
    RopeComponent& rope = MakeRope("rope", c.elements);
    // With a second rope the board does not become empty when the one-element case removes the
    // first.
    MakeRope("other", 1);
    StartLevel();
    pr::Ref<RopeComponent> ropeRef(rope);
    // Taken before the cut, while the index still names the element to be hit. Afterwards index 1
    // names another element in MiddleOfThree and none at all in LastOfTwo.
    pr::Ref<RopeElement> hit(rope.RopeElements()[c.hitElement]);
    UseBooster("cut_rope");
    TapRope(&Actor(rope, c.hitElement));
    // The board as the cut leaves it, before the free-rope check that follows.
    ASSERT_TRUE(RunUntilSent("lock cut_rope off", kEffectsSeconds));
    bool onBoard = std::any_of(field->Ropes().begin(), field->Ropes().end(),
                               [&ropeRef](const pr::Ref<RopeComponent>& r) { return r == ropeRef; });
    EXPECT_EQ(onBoard, c.ropeStays);
    // The plain reference rope is read again only where the rope stays, because a rope taken off
    // the board may already be destroyed.
    if (c.ropeStays) {
        const auto& left = rope.RopeElements();
        // MiddleOfThree keeps 2 elements and LastOfTwo keeps 1. The search that follows shows that
        // the one missing is the one hit and not its neighbour.
        EXPECT_EQ(left.size(), static_cast<size_t>(c.elements - 1));
        EXPECT_EQ(std::find(left.begin(), left.end(), hit), left.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, RopeCut,
                         ::testing::Values(CutCase{"OneElement", 1, 0, false},
                                           CutCase{"MiddleOfThree", 3, 1, true},
                                           CutCase{"LastOfTwo", 2, 1, true}),
                         [](const ::testing::TestParamInfo<CutCase>& info) {
                             return std::string(info.param.name);
                         });

// Each pair holds the number of structural elements and the zero-based index of the one that has
// to tear.
class CutPoint : public BoosterBoard, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(CutPoint, TearsTheMiddleStructuralElement) {
    auto [structural, torn] = GetParam();
    RopeComponent& rope = MakeRope("rope", 1, structural);
    StartLevel();
    pr::RopeActorComponent& actor = Actor(rope, 0);
    // A copy, because the cut changes what Elements() returns and the expected list is built from
    // the state before it.
    std::vector<pr::StructuralElement> before(actor.Elements().begin(), actor.Elements().end());
    // If the rope were built with another number of elements, the torn index would no longer point
    // at its middle.
    ASSERT_EQ(before.size(), static_cast<size_t>(structural));
    UseBooster("cut_rope");
    TapRope(&actor);
    // The scissors cut on arrival; the collapse follows at the end of their animation.
    RunLevelSeconds(1.25);
    std::vector<int> left;
    for (const pr::StructuralElement& element : actor.Elements())
        left.push_back(element.particle1);
    // For 5 elements with index 2 torn, this collects particle1 of elements 0, 1, 3 and 4.
    // Comparing lists also shows that the survivors keep their order.
    std::vector<int> expected;
    for (int i = 0; i < structural; ++i)
        if (i != torn) expected.push_back(before[static_cast<size_t>(i)].particle1);
    EXPECT_EQ(left, expected);
}

// The torn index is the count halved in integer division: 5 gives 2, 4 gives 2, the later of its
// two middle elements, and 1 gives 0.
INSTANTIATE_TEST_SUITE_P(Boosters, CutPoint,
                         ::testing::Values(std::pair{5, 2}, std::pair{4, 2}, std::pair{1, 0}));

TEST_F(BoosterBoard, TapOnEmptySpaceKeepsWaitingAndTheNextTapCuts) {
    RopeComponent& rope = MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    // A null actor is the answer that no rope was hit.
    TapRope(nullptr);
    RunLevelSeconds(0.5);
    // Neither arming the booster nor a miss sends a message; the log starts with the first hit.
    EXPECT_TRUE(relay->Sent.empty());
    // The input lock is separate from the "lock" messages: it is on from the moment the booster is
    // armed, although nothing has been sent yet.
    EXPECT_TRUE(field->IsInputLocked());
    TapRope(&Actor(rope, 0));
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(LastSent(), "lock cut_rope off");
    EXPECT_TRUE(field->Ropes().empty());
}

TEST_F(BoosterBoard, SecondTapDuringTheRopeQueryIsIgnored) {
    RopeComponent& rope = MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    boosters->ProcessTouch({10, 10}, true);
    boosters->ProcessTouch({20, 20}, true);
    // One pending query after two touches shows that the second touch started none of its own, so
    // the single answer below settles the tap.
    EXPECT_EQ(scripted->PendingQueries().size(), 1u);
    AnswerQuery(&Actor(rope, 0));
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(LastSent(), "lock cut_rope off");
}

// ---- Cancelling the cut ----

struct CancelCase {
    const char* name;
    std::function<void(BoosterBoard&)> beforeCancel;
    // Runs after the cancel, for events that reach the booster late.
    std::function<void(BoosterBoard&)> afterCancel;
};

class CancelledCut : public BoosterBoard, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelledCut, TakesNoStockAndLeavesTheLevelUnlocked) {
    MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    GetParam().beforeCancel(*this);
    CancelBooster("cut_rope");
    GetParam().afterCancel(*this);
    RunLevelSeconds(kEffectsSeconds);
    // An empty log also rules out "used cut_rope", so the cancelled booster is not reported as
    // spent.
    EXPECT_TRUE(relay->Sent.empty());
    EXPECT_FALSE(field->IsInputLocked());
    EXPECT_TRUE(boosters->ActiveBoosters().empty());
    EXPECT_EQ(field->Ropes().size(), 1u);
    // Later taps reach no booster.
    boosters->ProcessTouch({10, 10}, true);
    EXPECT_TRUE(scripted->PendingQueries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, CancelledCut,
    ::testing::Values(CancelCase{"BeforeAnyTap", [](BoosterBoard&) {}, [](BoosterBoard&) {}},
                      CancelCase{"AfterAMiss", [](BoosterBoard& b) { b.TapRope(nullptr); },
                                 [](BoosterBoard&) {}},
                      // The solver answers with a hit after the cancel: nothing is cut.
                      CancelCase{"DuringTheRopeQuery",
                                 [](BoosterBoard& b) {
                                     // Only the touch is sent here, so the query is still open
                                     // when the cancel comes; its answer follows in the second
                                     // function.
                                     b.boosters->ProcessTouch({10, 10}, true);
                                 },
                                 [](BoosterBoard& b) { b.AnswerQuery(&b.Actor(*b.ropes[0], 0)); }}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(BoosterBoard, CancelAfterTheRopeWasChosenStillFinishesTheCut) {
    RopeComponent& rope = MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    TapRope(&Actor(rope, 0));
    // The hit is the point of no return. A cancel before it leaves the log empty, while one after
    // it changes nothing and all five messages still go out.
    CancelBooster("cut_rope");
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(relay->Sent, (Messages{"lock cut_rope on", "started cut_rope", "activated cut_rope",
                                     "used cut_rope", "lock cut_rope off"}));
    EXPECT_FALSE(field->IsInputLocked());
    EXPECT_TRUE(field->Ropes().empty());
}

// ---- Ropes that leave the board by themselves ----

TEST_F(BoosterBoard, TapOnARopeAlreadyLeavingIsAMiss) {
    // The last argument is the flag that RopeLeavingDuringFlight varies. False is its
    // StillCollapsing case, so there is still an actor to tap after the tear.
    RopeComponent& leaving = MakeRope("leaving", 1, 4, false);
    RopeComponent& staying = MakeRope("staying", 1);
    StartLevel();
    // Torn before the booster is armed, so the tap meets a rope that is already on its way out.
    field->OnRopeFullyTearedHandler(leaving);
    UseBooster("cut_rope");
    TapRope(&Actor(leaving, 0));
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_TRUE(relay->Sent.empty());
    TapRope(&Actor(staying, 0));
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(LastSent(), "lock cut_rope off");
    EXPECT_FALSE(field->IsInputLocked());
}

/// Whether the rope's physics rope is already gone when the scissors end, or still collapsing.
class RopeLeavingDuringFlight : public BoosterBoard, public ::testing::WithParamInterface<bool> {};

TEST_P(RopeLeavingDuringFlight, StillReleasesTheLocks) {
    RopeComponent& rope = MakeRope("rope", 1, 4, GetParam());
    MakeRope("other", 1);
    StartLevel();
    UseBooster("cut_rope");
    TapRope(&Actor(rope, 0));
    // The hit has been taken and the cut has not happened yet, so the booster loses its chosen
    // rope in between.
    RunLevelSeconds(0.5);
    field->OnRopeFullyTearedHandler(rope);
    RunLevelSeconds(kEffectsSeconds);
    // All five messages are expected even though the rope left by itself: the booster has to run
    // to its end, or input would stay locked.
    EXPECT_EQ(relay->Sent, (Messages{"lock cut_rope on", "started cut_rope", "activated cut_rope",
                                     "used cut_rope", "lock cut_rope off"}));
    EXPECT_FALSE(field->IsInputLocked());
    EXPECT_TRUE(boosters->ActiveBoosters().empty());
}

INSTANTIATE_TEST_SUITE_P(Boosters, RopeLeavingDuringFlight, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PhysicsRopeGone" : "StillCollapsing");
                         });

// ---- The rope query ----

TEST_F(BoosterBoard, RopeQueryWaitsForTheSolverStepThatAnswersIt) {
    RopeComponent& rope = MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    solver->SetEnabled(false);
    boosters->ProcessTouch({10, 10}, true);
    // The answer is ready while the solver stands still. Ten frames alone must not deliver it; the
    // hit counts only once the solver steps again.
    AnswerQuery(&Actor(rope, 0));
    RunFrames(10);
    EXPECT_TRUE(relay->Sent.empty());
    solver->SetEnabled(true);
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(relay->Sent, (Messages{"lock cut_rope on", "started cut_rope", "activated cut_rope",
                                     "used cut_rope", "lock cut_rope off"}));
}

TEST_F(BoosterBoard, RopeQueryWithoutAnAnswerGivesUpAtItsBound) {
    RopeComponent& rope = MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    solver->SetEnabled(false);
    boosters->ProcessTouch({10, 10}, true);
    // Dividing by 1000.0 keeps the fraction of the bound when milliseconds become seconds, and the
    // extra 0.1 runs past it.
    RunLevelSeconds(CutRopeBooster::RopeQueryBoundMs / 1000.0 + 0.1);
    // The unanswered query's own step passes before the next tap.
    solver->SetEnabled(true);
    RunFixedSteps(1);
    RunFrames(1);
    // Giving up on the query must leave the booster armed, so this tap is expected to cut without
    // another UseBooster.
    TapRope(&Actor(rope, 0));
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(LastSent(), "lock cut_rope off");
    EXPECT_FALSE(field->IsInputLocked());
}

TEST_F(BoosterBoard, DisposingTheBoostersMidCutSendsNothingMore) {
    RopeComponent& rope = MakeRope("rope", 1);
    StartLevel();
    UseBooster("cut_rope");
    TapRope(&Actor(rope, 0));
    // The hit has sent the first two messages by now. The other three belong to later steps of the
    // cut, which must not run after this.
    boosters->Dispose();
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_EQ(relay->Sent, (Messages{"lock cut_rope on", "started cut_rope"}));
}

// ---- Shuffle and freeze ----

TEST_F(BoosterBoard, ShuffleTurnsTheGridOverWithInputLockedUntilTheTurnEnds) {
    MakeRope("rope", 1);
    StartLevel();
    UseBooster("shuffle");
    // At 0.6 seconds the turn is under way: input is locked while IsFlipped still gives the old
    // side.
    RunLevelSeconds(0.6);
    EXPECT_TRUE(field->IsInputLocked());
    EXPECT_FALSE(grid->IsFlipped());
    RunLevelSeconds(kEffectsSeconds);
    EXPECT_TRUE(grid->IsFlipped());
    EXPECT_FALSE(field->IsInputLocked());
}

TEST_F(BoosterBoard, FreezeHoldsTheLevelCountdownAndItGoesOnFromTheSameValue) {
    MakeRope("rope", 1);
    StartLevel();
    RunLevelSeconds(1);
    float atFreeze = levelTimer->CurrentValue();
    UseBooster("freeze_time");
    ActiveFreeze(*this).OnUIActivationAnimationComplete(15);
    int levelTicks = 0;
    // Added after the freeze has begun, so a tick from the second before it is not counted.
    levelTimer->OnTimerTick().Add([&levelTicks](float) { ++levelTicks; });
    RunLevelSeconds(14.9);
    EXPECT_EQ(levelTicks, 0);
    EXPECT_FLOAT_EQ(levelTimer->CurrentValue(), atFreeze);
    // 14.9 + 2.1 makes 17 seconds, 2 more than the freeze, so the countdown stands 2 lower. It
    // resumes without a call to InvokeOnBoosterComplete.
    RunLevelSeconds(2.1);
    EXPECT_NEAR(levelTimer->CurrentValue(), atFreeze - 2, 0.05);
}

} // namespace
} // namespace boosters_test
