#pragma once

#include "platform/render/AnimatorController.h"
#include "platform/render/NameSet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pr {

/// Plays the states of a controller: one current state with its clock, triggers that move it
/// along the controller's transitions, timeline events handed to a listener as the clock passes
/// them, and the state's curves read by name. Starts in the controller's default state.
class Animator {
public:
    using EventHandler = std::function<void(std::string_view eventName)>;

    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// Switches to `state` at once, its clock at `normalizedTime` of its length. An unknown state
    /// is logged and changes nothing (false).
    bool Play(std::string_view state, float normalizedTime = 0);
    /// Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Back to the first pose of the default state, with no trigger set.
    void Rebind();
    bool IsTriggerSet(std::string_view trigger) const;

    /// Takes a transition whose trigger is set, then advances the clock by `dt` times the speed,
    /// firing the events passed: each once, at or after its time and before the next update's.
    void Update(float dt);

    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return _state != nullptr && _state->name == state; }
    /// Seconds into the current state (into the current loop of a looping state).
    float StateTime() const { return _time; }
    float NormalizedTime() const;
    /// A non-looping state with nothing after it has reached its end.
    bool IsFinished() const { return _finished; }
    /// The current state's curve for `property` at the clock; 0 when it has none.
    float GetFloat(std::string_view property) const;

    /// Named float parameters that the game sets (a blend, a random pick); 0 until set.
    void SetFloatParameter(std::string_view name, float value);
    float FloatParameter(std::string_view name) const;
    const AnimatorController& Controller() const { return *_controller; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
    void SetEventHandler(EventHandler handler) { _onEvent = std::move(handler); }

private:
    void Enter(const AnimatorState& state, float time);
    void Advance(float dt, int depth);
    void AdvanceLooping(float dt);
    bool Fire(float from, float to, bool includeEnd);

    std::shared_ptr<const AnimatorController> _controller;
    const AnimatorState* _state = nullptr;
    float _time = 0;
    float _speed = 1;
    bool _finished = false;
    uint64_t _generation = 0;
    NameSet _triggers;
    std::vector<std::pair<std::string, float>> _floatParameters;
    EventHandler _onEvent;
};

} // namespace pr
