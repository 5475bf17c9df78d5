/*
 * Emits, moves and draws particles from one set of emitter settings. Simulate ages and moves the
 * living particles, drops the expired ones and then advances the emission clock, which calls Emit
 * for the steady rate and for bursts. Drawing changes no particle: it derives colour and size from
 * age and appends flat shapes to a mesh, projected through a camera or taken directly as painter
 * coordinates.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Outlines.h"
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

// A cycle shorter than this would make the emission loop spin.
constexpr float kMinDuration = 0.01f;
// Small particles need few corners.
constexpr int kMaxParticleSegments = 16;

Vector3 AnyPerpendicular(const Vector3& n) {
    // A helper nearly parallel to n would give a cross product close to zero, so a steep n uses
    // the right axis instead. Expects n of unit length.
    Vector3 helper = std::fabs(n.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    return Vector3::Cross(n, helper).Normalized();
}

} // namespace

ParticleSystem::ParticleSystem(ParticleEmitterSettings settings)
    : _settings(std::move(settings)), _random(_settings.seed) {
    _settings.duration = std::max(_settings.duration, kMinDuration);
    _settings.maxParticles = std::max(_settings.maxParticles, 0);
    // EmitOne picks from this list and subtracts 1 from its size, so it must never be empty.
    if (_settings.startColors.empty()) _settings.startColors.push_back(Color::White());
    _particles.reserve(static_cast<size_t>(_settings.maxParticles));
}

// Restarts the emission clock only; particles left from an earlier cycle live on.
void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _rateCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

float ParticleSystem::Draw01() {
    // Our own mapping of the generator's bits: the same seed gives the same particles everywhere.
    return static_cast<float>(_random() >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::DrawRange(const FloatRange& range) {
    return range.min + (range.max - range.min) * Draw01();
}

Vector3 ParticleSystem::DrawDirection() {
    Vector3 axis = _settings.direction.Normalized();
    // A direction without length cannot span a cone, so up stands in.
    if (axis.SqrMagnitude() == 0) axis = Vector3::Up();
    Vector3 u = AnyPerpendicular(axis), v = Vector3::Cross(axis, u);
    float cosMax = std::cos(Mathf::Clamp(_settings.spreadAngle, 0, 180) * Mathf::Deg2Rad);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding them at the axis. With a spread of 60 degrees cosMax is 0.5, and a draw
    // of 0.5 gives 0.75, about 41 degrees off the axis.
    float cosTheta = 1.0f - Draw01() * (1.0f - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = 2.0f * Mathf::Pi * Draw01();
    return axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped, not queued for later.
    if (_particles.size() >= static_cast<size_t>(_settings.maxParticles)) return;
    const Vector3& e = _settings.spawnExtents;
    Particle p;
    p.position =
        _position + Vector3{(Draw01() * 2 - 1) * e.x, (Draw01() * 2 - 1) * e.y, (Draw01() * 2 - 1) * e.z};
    p.velocity = DrawDirection() * DrawRange(_settings.speed);
    // The lower bound keeps age divided by lifetime defined in ColorOf and SizeOf.
    p.lifetime = std::max(DrawRange(_settings.lifetime), 1e-4f);
    p.size = DrawRange(_settings.size);
    p.rotation = DrawRange(_settings.rotation);
    p.angularVelocity = DrawRange(_settings.angularVelocity);
    // With 3 colours a draw of 0.7 gives 2.1 and picks index 2; the min holds the index to the
    // last colour.
    size_t pick = std::min(static_cast<size_t>(Draw01() * static_cast<float>(_settings.startColors.size())),
                           _settings.startColors.size() - 1);
    p.color = _settings.startColors[pick];
    _particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity. The bound at 0 lets a long frame stop a
    // particle but not reverse it.
    float keep = std::max(0.0f, 1.0f - _settings.drag * dt);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity = (p.velocity + _settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles. New ones
    // come after the movement loop and first move in the next call.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    AdvanceEmission(dt);
}

void ParticleSystem::AdvanceEmission(float dt) {
    float remaining = dt;
    while (_playing && remaining > 0) {
        // Splits the frame at the end of a cycle: with duration 1, time 0.75 and a frame of 0.5, a
        // looping effect takes one step of 0.25 to the end and another from 0.
        float step = std::min(remaining, _settings.duration - _time);
        bool cycleEnds = step >= _settings.duration - _time;
        _rateCarry += _settings.rateOverTime * step;
        int count = static_cast<int>(std::floor(_rateCarry));
        // The fraction carries over, so low rates still emit: 10 per second over 0.25 seconds
        // gives 2.5, thus 2 now and 0.5 towards the next step.
        _rateCarry -= static_cast<float>(count);
        Emit(count);
        EmitBurstsIn(_time, _time + step, cycleEnds && !_settings.looping);
        _time += step;
        remaining -= step;
        if (!cycleEnds) break;
        if (_settings.looping)
            _time = 0;
        else
            _playing = false;
    }
}

void ParticleSystem::EmitBurstsIn(float from, float to, bool includeEnd) {
    // The range leaves out its end, so a burst on the border of two steps fires once, in the later
    // one. The last step of a cycle that does not loop has no successor and includes it.
    for (const ParticleBurst& burst : _settings.bursts)
        if (burst.time >= from && (burst.time < to || (includeEnd && burst.time <= to))) Emit(burst.count);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.color * _settings.colorOverLifetime.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // endSize is a factor on the starting size: at 0, a particle halfway through its life has half
    // its size.
    return p.size * Mathf::LerpUnclamped(1.0f, _settings.endSize, Mathf::Clamp01(p.age / p.lifetime));
}

void ParticleSystem::AppendParticle(MeshBuilder& mesh, Vector2 center, float radius, float rotation,
                                    const Color& color) const {
    if (_settings.shape == ParticleShape::Square) {
        // RegularPolygon measures to the corners, so half a side of 10 becomes about 14.1; the
        // extra 45 degrees lays the sides along the axes at rotation 0.
        Outlines::RegularPolygon(center, radius * std::sqrt(2.0f), 4, rotation + 45, _outline);
    } else {
        Outlines::Circle(center, radius, _outline,
                         std::min(Outlines::SegmentsForRadius(radius), kMaxParticleSegments));
    }
    mesh.AddShape(_outline, ShadeProfile::Flat(color), center);
}

void ParticleSystem::AppendTo(MeshBuilder& mesh, const Camera* camera) const {
    for (const Particle& p : _particles) {
        float half = SizeOf(p) * 0.5f;
        Vector2 center{p.position.x, p.position.y};
        if (camera != nullptr) {
            float depth = camera->DepthOf(p.position);
            // Particles nearer than the near plane are skipped before they are projected.
            if (depth < camera->NearClipPlane()) continue;
            Vector3 s = camera->WorldToScreenPoint(p.position);
            center = {s.x, s.y};
            // Half the size goes from world units to pixels at the particle's own depth, so nearer
            // ones look larger.
            half *= camera->PixelsPerUnitAt(depth);
        }
        if (half > 0) AppendParticle(mesh, center, half, p.rotation, ColorOf(p));
    }
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera, int layer) const {
    if (_particles.empty()) return;
    // The whole effect is filed under the depth of the emitter, not of each particle. End must
    // follow once the particles are appended.
    AppendTo(list.Begin(camera.DepthOf(_position), layer), &camera);
    list.End();
}

void ParticleSystem::Draw(Painter& painter) {
    _mesh.Clear();
    // Without a camera, x and y positions and sizes are used unchanged as the painter's pixels.
    AppendTo(_mesh, nullptr);
    painter.Mesh(_mesh);
}

} // namespace pr
