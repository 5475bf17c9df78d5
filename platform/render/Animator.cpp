/*
 * Runs one state of a shared controller at a time. Update takes at most one triggered transition,
 * then Advance moves the clock through the state, around its loop or on into the next states,
 * while Fire hands the passed events to the listener. Only Enter changes the state, and it raises
 * a generation number by which Fire notices that a listener switched states. With no current state
 * Update does nothing.
 */
#include "platform/render/Animator.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace pr {
namespace {

// States that hand over to each other without taking time must not chain for ever.
constexpr int kMaxChainedStates = 16;
// A long frame on a very short loop fires each pass up to this many times.
constexpr int kMaxLoopsPerUpdate = 1000;

const std::string kNoState;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    if (_controller == nullptr) return;
    if (const AnimatorState* first = _controller->FindState(_controller->DefaultState())) Enter(*first, 0);
}

void Animator::Enter(const AnimatorState& state, float time) {
    _state = &state;
    _time = Mathf::Clamp(time, 0, state.length);
    _finished = false;
    // Raised even when the same state is entered again, which comparing state pointers would miss.
    ++_generation;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* found = _controller ? _controller->FindState(state) : nullptr;
    if (found == nullptr) {
        Log::Warning("Animator has no state \"" + std::string(state) + "\"");
        return false;
    }
    Enter(*found, normalizedTime * found->length);
    return true;
}

void Animator::SetTrigger(std::string_view trigger) { _triggers.Add(trigger); }

void Animator::ResetTrigger(std::string_view trigger) { _triggers.Remove(trigger); }

void Animator::Rebind() {
    _triggers.Clear();
    if (_controller == nullptr) return;
    if (const AnimatorState* first = _controller->FindState(_controller->DefaultState())) Enter(*first, 0);
}

bool Animator::IsTriggerSet(std::string_view trigger) const { return _triggers.Contains(trigger); }

const std::string& Animator::CurrentStateName() const { return _state != nullptr ? _state->name : kNoState; }

float Animator::NormalizedTime() const {
    if (_state == nullptr) return 0;
    return _state->length > 0 ? _time / _state->length : 1.0f;
}

float Animator::GetFloat(std::string_view property) const {
    if (_state == nullptr) return 0;
    for (const AnimationCurve& curve : _state->curves)
        if (curve.property == property) return curve.Evaluate(_time);
    return 0;
}

void Animator::Update(float dt) {
    if (_state == nullptr) return;
    const AnimatorTransition* transition =
        _controller->FindTransition(_state->name, [this](const std::string& t) { return IsTriggerSet(t); });
    if (transition != nullptr) {
        // The trigger is used up even when the target state is unknown; the current state then
        // just plays on.
        ResetTrigger(transition->trigger);
        if (const AnimatorState* target = _controller->FindState(transition->to))
            Enter(*target, 0);
        else
            Log::Warning("Animator transition leads to unknown state \"" + transition->to + "\"");
    }
    Advance(std::max(dt, 0.0f) * _speed, 0);
}

bool Animator::Fire(float from, float to, bool includeEnd) {
    uint64_t generation = _generation;
    for (const AnimationEvent& e : _state->events) {
        // An event at `to` waits for the next call, which starts there, so it does not fire twice:
        // a move from 0.25 to 0.5 skips an event at 0.5, and the next move from 0.5 fires it. The
        // end of a state has no such next call, so includeEnd is set there.
        if (e.time < from || e.time > to || (e.time == to && !includeEnd)) continue;
        if (_onEvent) _onEvent(e.name);
        // A listener that switched the state ends this state's events.
        if (_generation != generation) return false;
    }
    return true;
}

void Animator::AdvanceLooping(float dt) {
    const AnimatorState& s = *_state;
    float from = _time, to = _time + dt;
    // With length 1, clock 0.75 and dt 1.5, `to` is 2.25: the passes 0.75 to 1 and 0 to 1 fire,
    // then 0.25 is left.
    for (int loops = 0; to >= s.length && loops < kMaxLoopsPerUpdate; ++loops) {
        _time = s.length;
        if (!Fire(from, s.length, true)) return;
        from = 0;
        to -= s.length;
    }
    // Matters when the pass limit stopped the loop: the passes left over are dropped without
    // events.
    _time = std::fmod(to, s.length);
    Fire(from, _time, false);
}

void Animator::Advance(float dt, int depth) {
    const AnimatorState& s = *_state;
    // A loop of length 0 plays as a plain state, since its passes would use up no time and fmod
    // needs a divisor above 0.
    if (s.loop && s.length > 0) {
        AdvanceLooping(dt);
        return;
    }
    if (_finished) return;
    float from = _time, to = _time + dt;
    if (to < s.length) {
        _time = to;
        Fire(from, to, false);
        return;
    }
    _time = s.length;
    if (!Fire(from, s.length, true)) return;
    const AnimatorState* next = s.next.empty() ? nullptr : _controller->FindState(s.next);
    if (next == nullptr || depth >= kMaxChainedStates) {
        _finished = true;
        return;
    }
    Enter(*next, 0);
    // `s` is still the ended state, so the time left over carries on: length 1, clock 0.75 and dt
    // 0.5 put the next state at 0.25.
    Advance(to - s.length, depth + 1);
}

// These values steer neither states nor transitions here, and Rebind leaves them as they are.
void Animator::SetFloatParameter(std::string_view name, float value) {
    for (auto& [parameter, stored] : _floatParameters)
        if (parameter == name) {
            stored = value;
            return;
        }
    _floatParameters.emplace_back(std::string(name), value);
}

float Animator::FloatParameter(std::string_view name) const {
    for (const auto& [parameter, stored] : _floatParameters)
        if (parameter == name) return stored;
    return 0;
}
} // namespace pr
