/*
 * Holds the states and transitions an animator plays, finds states by name and reads curve values
 * between keys.
 */
#include "platform/render/AnimatorController.h"

#include "platform/math/Mathf.h"
#include "platform/render/Keyframes.h"

#include <algorithm>

namespace pr {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    KeySpan<Key> span = FindKeySpan<Key>(keys, time);
    return Mathf::Lerp(span.from->value, span.to->value, span.t);
}

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    state.length = std::max(state.length, 0.0f);
    // Animator::Fire walks the events in this order, so they reach the listener by time; events of
    // equal time have no fixed order.
    std::sort(state.events.begin(), state.events.end(),
              [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (_defaultState.empty()) _defaultState = state.name;
    auto found = std::find_if(_states.begin(), _states.end(),
                              [&](const AnimatorState& s) { return s.name == state.name; });
    // A state with a known name takes the old one's place, so names stay unique.
    if (found != _states.end())
        *found = std::move(state);
    else
        _states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
    _transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

// The pointer aims into _states, and a later AddState may move or overwrite what it points to, so
// add all states before an animator holds one.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    auto found =
        std::find_if(_states.begin(), _states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return found != _states.end() ? &*found : nullptr;
}

} // namespace pr
