#pragma once

#include "platform/render/NamedEventListeners.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RendererComponent.h"

#include <string>
#include <string_view>

namespace pr {

/// A particle effect on a game object (a collapsing pin's puff, confetti): the emitter follows
/// the object's position, simulates in every frame update by the frame's game time and draws its
/// particles in world units. It raises "Started" when a cycle starts playing and "Finished" once
/// emission has ended and its last particle is gone.
class ParticleEffectComponent : public RendererComponent {
public:
    static constexpr std::string_view kStartedEvent = "Started";
    static constexpr std::string_view kFinishedEvent = "Finished";

    explicit ParticleEffectComponent(ParticleEmitterSettings settings = {}, bool playOnAwake = false);

    ParticleSystem& Effect() { return _system; }
    const ParticleSystem& Effect() const { return _system; }
    /// Starts a cycle at the object's position; does nothing while playing.
    void Play();
    /// Ends emission; particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Emit(int count);
    bool IsPlaying() const { return _system.IsPlaying(); }
    /// Playing, or particles still in flight.
    bool IsAlive() const { return _system.IsAlive(); }

    NamedEventListeners& Events() { return _events; }

    void Render(RenderContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Raises "Finished" when the effect has just died out.
    void NoteLife();

    ParticleSystem _system;
    bool _playOnAwake;
    bool _wasAlive = false;
    NamedEventListeners _events;
};

} // namespace pr
