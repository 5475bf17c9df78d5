/*
 * Runs a particle effect as a component of a game object and checks where its sparks appear, when
 * its events fire and what disabling does. Effect() builds the object and records event names in
 * `events`, Frame() or RunSeconds() moves time on, and SparkNear() searches the captured picture
 * for the spark colour. Particles vary in speed and direction, so the tests look for colour within
 * an area and not at one pixel.
 */
#include "platform/render/ParticleEffectComponent.h"
#include "tests/platform/render/SceneRenderFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pr::test {
namespace {

const Color kSpark = Color::FromBytes(250, 220, 40);

/// A one-shot burst of big, slow, long-lived sparks that stay near the emitter.
ParticleEmitterSettings Burst() {
    ParticleEmitterSettings s;
    s.duration = 0.5f;
    s.rateOverTime = 0;
    s.bursts = {{0, 40}};
    // At most 0.8 s of life at a speed of at most 0.5 carries a spark 0.4 units, so it stays
    // within the searched radius. It also means that a run of one more second outlasts the whole
    // burst.
    s.lifetime = {0.6f, 0.8f};
    s.speed = {0.2f, 0.5f};
    s.size = 0.4f;
    s.gravity = Vector3::Zero();
    s.direction = Vector3::Right();
    s.spreadAngle = 60;
    s.startColors = {kSpark};
    s.seed = 7;
    return s;
}

class ParticleEffectComponentTest : public SceneRenderTest {
protected:
    ParticleEffectComponent& Effect(const Vector3& position, bool playOnAwake = false) {
        GameObject& object = GameObject::Create("Puff");
        object.GetTransform().SetPosition(position);
        auto& effect = object.AddComponent<ParticleEffectComponent>(Burst(), playOnAwake);
        // Subscribed after the component has been added, so anything raised inside AddComponent is
        // not recorded.
        effect.Events().AddForAll([this](std::string_view name) { events.emplace_back(name); });
        return effect;
    }
    // Searches a square around the projected point, clipped to the picture. `shot` must already
    // hold a frame. The radius is converted to pixels at distance 10, so it suits points near the
    // board, and the wide tolerance of 40 accepts sparks blended with what is behind them.
    bool SparkNear(const Vector3& world, float radius) {
        Vector3 c = camera->WorldToScreenPoint(world);
        float pixels = radius * camera->GetCamera().PixelsPerUnitAt(10);
        for (int y = static_cast<int>(c.y - pixels); y <= static_cast<int>(c.y + pixels); ++y)
            for (int x = static_cast<int>(c.x - pixels); x <= static_cast<int>(c.x + pixels); ++x)
                if (x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
                    ColorNear(shot->GetPixelFromBottom(x, y), kSpark, 40))
                    return true;
        return false;
    }

    std::vector<std::string> events;
};

TEST_F(ParticleEffectComponentTest, PlaysAtItsObjectAndFinishesOnceWhenTheLastParticleIsGone) {
    ParticleEffectComponent& effect = Effect({-3, 0, 2});
    // Moved before Play(), so sparks at the old place would mean the effect kept the position it
    // was created with.
    effect.GetTransform().SetPosition({3, 0, -2});
    effect.Play();
    EXPECT_EQ(events, std::vector<std::string>{"Started"});
    Frame(6);
    SaveArtifact("particle-effect-component");
    EXPECT_TRUE(SparkNear({3, 0, -2}, 1));
    EXPECT_FALSE(SparkNear({-3, 0, 2}, 1));
    EXPECT_TRUE(effect.IsAlive());

    RunSeconds(1.0);
    Frame();
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_FALSE(SparkNear({3, 0, -2}, 2));
    // More time passes after the end so that a second "Finished" would show up in the list.
    RunSeconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Finished"}));
}

TEST_F(ParticleEffectComponentTest, PlayOnAwakeStartsWithTheObject) {
    ParticleEffectComponent& effect = Effect({0, 0, 0}, true);
    EXPECT_TRUE(effect.IsPlaying());
    Frame(2);
    EXPECT_GT(effect.Effect().ParticleCount(), 0u);
}

TEST_F(ParticleEffectComponentTest, StopWithClearFinishesAtOnce) {
    ParticleEffectComponent& effect = Effect({0, 0, 0});
    effect.Play();
    Frame(2);
    effect.Stop(true);
    // Checked before another frame runs: Stop(true) itself has to raise the event.
    EXPECT_EQ(events, (std::vector<std::string>{"Started", "Finished"}));
    Frame();
    EXPECT_FALSE(SparkNear({0, 0, 0}, 2));
}

TEST_F(ParticleEffectComponentTest, DisabledEffectNeitherMovesNorShows) {
    ParticleEffectComponent& effect = Effect({0, 0, 0});
    effect.Play();
    Frame(2);
    size_t count = effect.Effect().ParticleCount();
    float clock = effect.Effect().Time();
    effect.SetEnabled(false);
    Frame(120);
    EXPECT_FALSE(SparkNear({0, 0, 0}, 2));
    EXPECT_EQ(effect.Effect().ParticleCount(), count);
    EXPECT_EQ(effect.Effect().Time(), clock);
    effect.SetEnabled(true);
    Frame();
    // The particles did not age while disabled, so the same burst is still there to be seen.
    EXPECT_TRUE(SparkNear({0, 0, 0}, 2));
}

} // namespace
} // namespace pr::test
