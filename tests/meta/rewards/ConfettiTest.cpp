/*
 * Checks the confetti effect on a small built scene: how long PlayEffect tells its caller to wait,
 * where it places the two emitters, and how playing and stopping switch the object and its
 * particles. Make builds the rectangle and both emitters, and has to run before a test uses the
 * emitter pointers.
 */
#include "meta/rewards/Confetti.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

struct ConfettiCase {
    const char* name;
    float leftSeconds;
    float rightSeconds;
    int waitMilliseconds;
};

// Serves both the parameterised test and the plain one. GetParam is valid only in the former, so
// Make takes its durations as arguments instead of reading the case.
class ConfettiWait : public pr::test::EngineFixture, public ::testing::WithParamInterface<ConfettiCase> {
protected:
    /// A 200 x 100 rectangle with its lower-left corner at the origin, and its two emitters.
    Confetti& Make(float leftSeconds, float rightSeconds) {
        pr::GameObject& area = pr::GameObject::CreateWith<pr::RectTransform>("Confetti");
        // The cast holds because CreateWith gave the object a RectTransform as its transform.
        auto& rect = static_cast<pr::RectTransform&>(area.GetTransform());
        // With the pivot in the corner the rectangle spans 0 to 200 and 0 to 100, so the expected
        // emitter positions can be read straight off its size.
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 100});
        Confetti& confetti = area.AddComponent<Confetti>();
        left = &Emitter("confetti_L", area, leftSeconds);
        right = &Emitter("confetti_R", area, rightSeconds);
        confetti.SetEmitters(pr::Ref<pr::UIParticles>(*left), pr::Ref<pr::UIParticles>(*right));
        RunFrames(1);
        return confetti;
    }

    // Set by Make and null before it. They only point at the components; the scene objects hold
    // them.
    pr::UIParticles* left = nullptr;
    pr::UIParticles* right = nullptr;

private:
    static pr::UIParticles& Emitter(const char* name, pr::GameObject& parent, float seconds) {
        pr::ParticleEmitterSettings settings;
        settings.duration = seconds;
        return pr::GameObject::CreateWith<pr::RectTransform>(name, &parent.GetTransform())
            .AddComponent<pr::UIParticles>(settings);
    }
};

// The wait drops the fraction: 5 and 4 give 4 / 3 = 1.33, so 1000 ms, while 2.9 and 2 give 0.67,
// so no wait at all.
TEST_P(ConfettiWait, IsAThirdOfTheShorterEmitterInWholeSeconds) {
    const ConfettiCase& c = GetParam();
    EXPECT_EQ(Make(c.leftSeconds, c.rightSeconds).PlayEffect(), c.waitMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfettiWait,
                         ::testing::Values(ConfettiCase{"five_and_four", 5, 4, 1000},
                                           ConfettiCase{"both_below_three", 2.9f, 2, 0},
                                           ConfettiCase{"six_and_nine", 9, 6, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfettiWait, PlayShowsAndShootsFromAFifthUpEachSideAndStopHides) {
    Confetti& confetti = Make(5, 5);
    // Stopping first leaves the object inactive, so the checks after PlayEffect show that playing
    // switches it on again.
    confetti.StopEffect();
    EXPECT_FALSE(confetti.GetGameObject().ActiveSelf());
    EXPECT_FALSE(left->Effect().IsPlaying());

    confetti.PlayEffect();
    EXPECT_TRUE(confetti.GetGameObject().ActiveSelf());
    EXPECT_TRUE(left->Effect().IsPlaying());
    EXPECT_TRUE(right->Effect().IsPlaying());
    const pr::Vector3 leftAt = left->GetTransform().Position();
    const pr::Vector3 rightAt = right->GetTransform().Position();
    EXPECT_NEAR(leftAt.x, 0, 1e-3);
    EXPECT_NEAR(rightAt.x, 200, 1e-3);
    // A fifth of the height of 100.
    EXPECT_NEAR(leftAt.y, 20, 1e-3);
    EXPECT_NEAR(rightAt.y, 20, 1e-3);
    EXPECT_NEAR(leftAt.z, -1, 1e-3);

    confetti.StopEffect();
    EXPECT_FALSE(confetti.GetGameObject().ActiveSelf());
    EXPECT_FALSE(right->Effect().IsPlaying());
    confetti.StopEffect(); // harmless when nothing plays
}

} // namespace
