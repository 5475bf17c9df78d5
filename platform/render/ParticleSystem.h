#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/ColorGradient.h"
#include "platform/render/MeshBuilder.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace pr {

class Camera;
class DrawList;
class Painter;

/// A value drawn uniformly between `min` and `max` for each particle.
struct FloatRange {
    float min = 0;
    float max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

/// `count` particles at once when the emitter's clock passes `time` (seconds into a cycle).
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleShape { Circle, Square };

/// How an emitter makes and moves its particles. Units are the space it is drawn in: world units
/// through a camera, or pixels when drawn straight on the screen.
struct ParticleEmitterSettings {
    /// Seconds of one emission cycle; a looping emitter starts again after it.
    float duration = 1;
    bool looping = false;
    /// Particles per second while playing.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    FloatRange lifetime{1};
    FloatRange speed{1};
    FloatRange size{0.1f};
    /// Degrees; squares turn by their angular velocity (degrees per second).
    FloatRange rotation{0};
    FloatRange angularVelocity{0};
    /// Particles leave within `spreadAngle` degrees of this direction.
    Vector3 direction = Vector3::Up();
    float spreadAngle = 25;
    /// Half sizes of the box around the emitter's position in which particles start.
    Vector3 spawnExtents;
    Vector3 gravity{0, -9.81f, 0};
    /// Fraction of the speed lost per second.
    float drag = 0;
    /// Each particle takes one of these (at random); multiplied by the colour over its life.
    std::vector<Color> startColors{Color::White()};
    ColorGradient colorOverLifetime;
    /// Size at the end of a particle's life as a factor of its start size.
    float endSize = 1;
    ParticleShape shape = ParticleShape::Circle;
    int maxParticles = 500;
    uint32_t seed = 1;
};

/// One live particle.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    float rotation = 0;
    float angularVelocity = 0;
    Color color = Color::White();
};

/// A particle effect (confetti, sparks, the puff of a collapsing pin): emits by rate and bursts
/// while playing, moves particles under gravity and drag, and draws them through a camera or on
/// the screen. Seeded, so the same calls give the same particles. Holds at most `maxParticles`;
/// simulating allocates nothing, drawing nothing once its buffers have grown.
class ParticleSystem {
public:
    explicit ParticleSystem(ParticleEmitterSettings settings = {});

    const ParticleEmitterSettings& Settings() const { return _settings; }
    const Vector3& Position() const { return _position; }
    void SetPosition(const Vector3& position) { _position = position; }

    /// Starts a cycle from its beginning; does nothing while already playing.
    void Play();
    /// Ends emission; the particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Makes `count` particles now, playing or not.
    void Emit(int count);
    /// Advances by `dt` seconds: moves and ages particles, then emits what falls in the interval.
    void Simulate(float dt);

    bool IsPlaying() const { return _playing; }
    /// Playing, or particles still in flight.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }
    std::span<const Particle> Particles() const { return _particles; }
    /// Seconds into the current cycle.
    float Time() const { return _time; }

    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    /// Adds every particle as a small shape; through `camera` when given, else at pixel positions (x, y).
    void AppendTo(MeshBuilder& mesh, const Camera* camera) const;
    /// One draw-list item at the emitter's depth.
    void Draw(DrawList& list, const Camera& camera, int layer = 0) const;
    /// Straight on the screen, positions in pixels.
    void Draw(Painter& painter);

private:
    void EmitOne();
    void AdvanceEmission(float dt);
    void EmitBurstsIn(float from, float to, bool includeEnd);
    float Draw01();
    float DrawRange(const FloatRange& range);
    Vector3 DrawDirection();
    void AppendParticle(MeshBuilder& mesh, Vector2 center, float radius, float rotation,
                        const Color& color) const;

    ParticleEmitterSettings _settings;
    Vector3 _position;
    std::vector<Particle> _particles;
    std::mt19937 _random;
    bool _playing = false;
    float _time = 0;
    float _rateCarry = 0;
    MeshBuilder _mesh;
    mutable std::vector<Vector2> _outline;
};

} // namespace pr
