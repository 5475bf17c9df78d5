/*
 * Runs ropes inside the engine and checks how the solver component, ropes, pins, attachments and
 * cursors work together. The fixture builds the tree in order: the solver on the root, then the
 * pins, then a rope that refers to both pins. Tests change a component or transform, advance fixed
 * steps and read particles, lookups or step counts. The last test brings its own engine and a
 * scripted solver, so that it decides which contacts are reported.
 */
#include "platform/loop/Time.h"
#include "platform/ropes/ScriptedRopeSolver.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Flows.h"
#include "platform/world/ColliderComponent.h"
#include "platform/world/RigidbodyComponent.h"
#include "platform/world/RopeActorComponent.h"
#include "platform/world/RopeAttachmentComponent.h"
#include "platform/world/RopeColliderComponent.h"
#include "platform/world/RopeCursorComponent.h"
#include "platform/world/RopeRigidbodyComponent.h"
#include "platform/world/RopeSolverComponent.h"
#include "platform/world/SolverWaits.h"
#include "platform/world/WorldSimulation.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace pr {
namespace {

/// A level-like tree: a solver on the root, two kinematic pins and one rope tied to both.
class RopeComponents : public test::EngineFixture {
protected:
    void SetUp() override {
        root = &GameObject::Create("level");
        solver = &root->AddComponent<RopeSolverComponent>();
        left = &MakePin("left", {-0.5f, 0, 0});
        right = &MakePin("right", {0.5f, 0, 0});
        // Comes after both pins, because MakeRope reads left and right for its attachments.
        rope = &MakeRope("rope", {-0.5f, 0.05f, 0}, {0.5f, 0.05f, 0});
    }

    GameObject& MakePin(const char* name, const Vector3& at) {
        GameObject& pin = GameObject::Create(name, &root->GetTransform());
        pin.GetTransform().SetPosition(at);
        pin.AddComponent<RigidbodyComponent>(1.0f, true).SetUseGravity(false);
        pin.AddComponent<RopeRigidbodyComponent>(true);
        pin.AddComponent<ColliderComponent>(ColliderComponent::Sphere({}, 0.1f));
        // The attachments refer to this component, so a pin must have it before a rope is made.
        pin.AddComponent<RopeColliderComponent>();
        return pin;
    }

    GameObject& MakeRope(const char* name, const Vector3& from, const Vector3& to) {
        GameObject& object = GameObject::Create(name, &root->GetTransform());
        RopeDesc desc;
        desc.path = {from, to};
        // Neighbouring particles are one radius apart, so they overlap and leave no gap along the
        // rope.
        desc.spacing = desc.radius = 0.05f;
        object.AddComponent<RopeActorComponent>(desc);
        object.AddComponent<RopeCursorComponent>(0.5f, true);
        // Index 0 ties the start of the rope and -1, further down, its last particle.
        object.AddComponent<RopeAttachmentComponent>(
            Ref<RopeColliderComponent>(left->GetComponent<RopeColliderComponent>()), 0,
            AttachmentType::Static);
        // Added second, so it is entry 1 of the rope's attachments; tests that switch off the
        // right end count on that.
        object.AddComponent<RopeAttachmentComponent>(
            Ref<RopeColliderComponent>(right->GetComponent<RopeColliderComponent>()), -1,
            AttachmentType::Static);
        return object;
    }

    RopeActorComponent& Actor() { return *rope->GetComponent<RopeActorComponent>(); }
    Vector3 LastParticle() {
        // Maps the rope's particles to their places in the solver, in rope order, so the last
        // entry is the end at the right pin. The list must not be empty.
        auto indices = Actor().SolverIndices();
        return solver->Solver().Position(indices.back()).XYZ();
    }

    // Plain pointers that do not own the objects: once the root is destroyed, none of the five may
    // be used.
    GameObject* root = nullptr;
    RopeSolverComponent* solver = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* rope = nullptr;
};

TEST_F(RopeComponents, SolverStepsOncePerFixedStepAndReportsInsideIt) {
    int reports = 0;
    int outsideFixedStep = 0;
    solver->Solver().ParticleContacts().Connect([&](const IRopeSolver&, auto) {
        ++reports;
        if (!Time::InFixedStep()) ++outsideFixedStep;
    });
    RunFixedSteps(7);
    // One report for each step is expected, whether or not anything touches.
    EXPECT_EQ(reports, 7);
    EXPECT_EQ(solver->CompletedSteps(), 7);
    EXPECT_EQ(outsideFixedStep, 0);
    EXPECT_TRUE(solver->IsInitialized());
}

TEST_F(RopeComponents, DisabledSolverDoesNotStep) {
    RunFixedSteps(2);
    solver->SetEnabled(false);
    RunFixedSteps(3);
    EXPECT_EQ(solver->CompletedSteps(), 2);
    solver->SetEnabled(true);
    RunFixedSteps(1);
    // Two steps, three skipped and one more give 3: the time spent disabled is not made up for.
    EXPECT_EQ(solver->CompletedSteps(), 3);
}

TEST_F(RopeComponents, TiedEndFollowsItsPinOnlyWhileTheAttachmentIsEnabled) {
    RunFixedSteps(5);
    right->GetTransform().SetPosition({0.7f, 0, 0.2f});
    RunFixedSteps(5);
    // The tie keeps the particle's starting offset of (0, 0.05, 0) from the pin, so a pin at (0.7,
    // 0, 0.2) means a particle at (0.7, 0.05, 0.2).
    EXPECT_LT(Vector3::Distance(LastParticle(), {0.7f, 0.05f, 0.2f}), 1e-3f);

    rope->GetComponents<RopeAttachmentComponent>()[1]->SetEnabled(false);
    right->GetTransform().SetPosition({2.0f, 0, 0.2f});
    RunFixedSteps(5);
    // The pin has jumped 1.3 along x, and the untied end must not have followed.
    EXPECT_GT(Vector3::Distance(LastParticle(), {2.0f, 0.05f, 0.2f}), 1.0f);

    // Enabled again, it ties the particle where it is now, away from the pin.
    rope->GetComponents<RopeAttachmentComponent>()[1]->SetEnabled(true);
    // Taken after the tie is renewed and before the pin moves. The pin then goes from z 0.2 to
    // 0.5, so the particle should shift by 0.3 and keep its new distance.
    Vector3 before = LastParticle();
    right->GetTransform().SetPosition({2.0f, 0, 0.5f});
    RunFixedSteps(5);
    EXPECT_LT(Vector3::Distance(LastParticle(), before + Vector3(0, 0, 0.3f)), 0.02f);
}

TEST_F(RopeComponents, LookupsAnswerTheRopeOfEveryParticleAndTheOwnerOfEveryCollider) {
    // With a second rope in the same solver, a lookup that answered the first rope for every
    // particle would fail.
    GameObject& second = MakeRope("second", {-0.5f, 0.05f, 0.5f}, {0.5f, 0.05f, 0.5f});
    RunFixedSteps(1);
    for (GameObject* object : {rope, &second}) {
        auto* actor = object->GetComponent<RopeActorComponent>();
        for (int particle : actor->SolverIndices()) {
            EXPECT_EQ(solver->ActorOfParticle(particle), actor);
            // Found by a search, so the test does not assume that simplices are numbered like
            // particles.
            int simplex = -1;
            for (int s = 0; s < solver->Solver().SimplexCount(); ++s)
                if (solver->Solver().SimplexParticle(s) == particle) simplex = s;
            EXPECT_EQ(solver->ActorOfSimplex(simplex), actor);
        }
    }
    for (GameObject* pin : {left, right}) {
        int index = pin->GetComponent<RopeColliderComponent>()->ColliderIndex();
        // Asserted, because a negative index stands for no collider and the next line dereferences
        // the answer.
        ASSERT_GE(index, 0);
        EXPECT_EQ(&solver->ColliderOf(index)->GetGameObject(), pin);
    }
    // Numbers outside the range are answered with null; 99 is far beyond the two pins.
    EXPECT_EQ(solver->ActorOfParticle(-1), nullptr);
    EXPECT_EQ(solver->ColliderOf(99), nullptr);
}

TEST_F(RopeComponents, DestroyedRopeLeavesTheSolverAndItsLookups) {
    RunFixedSteps(1);
    // Handle and particle index are noted first, since the actor cannot be asked once it is gone.
    RopeHandle handle = Actor().Handle();
    int particle = Actor().SolverIndices().front();
    rope->Destroy();
    RunFrames(1);
    EXPECT_FALSE(solver->Solver().IsAlive(handle));
    EXPECT_EQ(solver->ActorOfParticle(particle), nullptr);
    // Nothing is compared here: the steps only have to run with the rope and its attachments gone.
    RunFixedSteps(2);
}

TEST_F(RopeComponents, CursorChangeIsAppliedByTheNextSolverStep) {
    RunFixedSteps(1);
    float rest = Actor().RestLength();
    rope->GetComponent<RopeCursorComponent>()->ChangeLength(0.3f);
    // The change waits for the solver, so the length is still the old one. The 0.3 is an amount to
    // add, not a new length.
    EXPECT_FLOAT_EQ(Actor().RestLength(), rest);
    RunFixedSteps(1);
    EXPECT_NEAR(Actor().RestLength(), rest + 0.3f, 1e-4f);
}

TEST_F(RopeComponents, WholeLevelTreeGoesAtOnceWithoutDanglingLinks) {
    RunFixedSteps(2);
    BodyHandle pinBody = left->GetComponent<RigidbodyComponent>()->Handle();
    // The solver, the rope, the attachments and the pins all go in one call, so none of them may
    // rely on another still being there.
    root->Destroy();
    RunFrames(1);
    EXPECT_EQ(WorldSimulation::Current().Physics().Body(pinBody), nullptr);
    RunFixedSteps(2);
}

// As a plain function, the coroutine keeps copies of its two pointers while it waits. What they
// point to must live until it resumes.
Task<void> NoteStepsAfterWait(RopeSolverComponent* solver, int64_t* seen) {
    co_await WaitSolverSteps(*solver, 1);
    *seen = solver->CompletedSteps();
}

TEST_F(RopeComponents, SolverStepWaitOutlastsAFrameWithoutAFixedStep) {
    // Frames of 5 ticks against steps of 6: find a frame that will hold no fixed step.
    const auto& time = GetEngine().TimeNow();
    // A step fits into the next frame if the fixed time plus 6 does not pass the game time plus 5.
    // At game 25 and fixed 24 it does, 30 against 30, so one more frame runs; at 30 and 30 it does
    // not, 36 against 35, and the loop ends.
    while (time.fixedUnits + 6 <= time.gameUnits + 5)
        RunFrames(1);
    int64_t before = solver->CompletedSteps();
    int64_t seen = -1;
    Forget(NoteStepsAfterWait(solver, &seen));
    RunFrames(1);
    EXPECT_EQ(solver->CompletedSteps(), before);
    // A wait that merely lasted until the next frame would already have written here.
    EXPECT_EQ(seen, -1);
    RunFrames(1);
    // The second frame brings game time 10 ticks on, enough for exactly one step of 6.
    EXPECT_EQ(seen, before + 1);
}

TEST(RopeSolverComponentScripted, RaisesTheReportsATestQueues) {
    ManualClock clock;
    ManualPacer pacer(clock);
    Engine engine(clock, pacer);
    engine.Scenes().RegisterScene("s", [](Scene&) {});
    engine.Scenes().LoadSceneAdditive("s");
    auto scripted = std::make_unique<ScriptedRopeSolver>();
    // Taken before ownership moves to the component; the solver itself stays at the same address.
    ScriptedRopeSolver& script = *scripted;
    auto& component = GameObject::Create("level").AddComponent<RopeSolverComponent>(std::move(scripted));
    script.QueueStep({{SolverContact{1, 2, 0.0f, {}, {}}}, {}, {}});
    std::vector<size_t> sizes;
    component.Solver().ParticleContacts().Connect(
        [&](const IRopeSolver&, auto contacts) { sizes.push_back(contacts.size()); });
    // Counts steps and not frames, since a frame may hold no fixed step.
    while (component.CompletedSteps() < 2)
        engine.RunFrame();
    // The queued step reports its one contact, and the second step, with nothing queued, still
    // reports an empty list.
    EXPECT_EQ(sizes, (std::vector<size_t>{1, 0}));
}

} // namespace
} // namespace pr
