#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pr {

/// A named event on a state's timeline, fired when the state's clock passes `time` (seconds).
struct AnimationEvent {
    float time = 0;
    std::string name;
};

/// A float that a state animates (a lid's opening, a scale), linear between keys (time, value).
struct AnimationCurve {
    struct Key {
        float time;
        float value;
    };
    std::string property;
    std::vector<Key> keys;
    float Evaluate(float time) const;
};

/// One state: its length, whether it loops, its timeline of events and curves, and the state
/// that follows by itself when a non-looping state ends (none stays on the last frame).
struct AnimatorState {
    std::string name{};
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events{};
    std::vector<AnimationCurve> curves{};
    std::string next{};
};

/// A move to `to` when `trigger` is set while in `from` (empty `from`: from any state).
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

/// The states and transitions an animator plays; one controller can serve many animators.
class AnimatorController {
public:
    /// Adds or replaces a state; the first state added is the default unless one is set.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }

    const AnimatorState* FindState(std::string_view name) const;
    /// The states in the order they were first added (a replaced state keeps its place).
    size_t StateCount() const { return _states.size(); }
    /// The state at `index` in that order; none past the last.
    const AnimatorState* StateAt(size_t index) const {
        return index < _states.size() ? &_states[index] : nullptr;
    }
    const std::string& DefaultState() const { return _defaultState; }
    /// The first transition from `state` (or from any state) whose trigger is in `isSet`.
    template <typename IsSet>
    const AnimatorTransition* FindTransition(std::string_view state, IsSet isSet) const {
        for (const AnimatorTransition& t : _transitions)
            if ((t.from.empty() || t.from == state) && isSet(t.trigger)) return &t;
        return nullptr;
    }

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

} // namespace pr
