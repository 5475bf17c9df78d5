#pragma once

#include <string>
#include <string_view>

namespace pr {
class AnimatorComponent;
struct AnimatorState;
} // namespace pr

/// Index-based forms over an animator's states (in the order its controller lists them) and a
/// random float parameter. An index past the last state throws std::out_of_range where a state
/// must be played or read, as the engine's own lookups do.
namespace AnimationExtensions {
/// How playing a state treats the others. Our animator plays one state at a time, so both stop the
/// state that was playing.
enum class PlayMode { StopSameLayer, StopAll };

/// The state at `index`, or none when the animator has fewer states.
const pr::AnimatorState* GetClipByIndex(const pr::AnimatorComponent& animation, int index);
void PlayClipByIndex(pr::AnimatorComponent& animation, int index);
void PlayClipByIndex(pr::AnimatorComponent& animation, int index, PlayMode mode);
/// The state at `index` is the current one and has not reached its end.
bool IsPlayingByIndex(const pr::AnimatorComponent& animation, int index);
/// The current state's name, or "" when there is none.
std::string GetCurrentAnimatorClipName(const pr::AnimatorComponent& animator);
/// Sets the float parameter to a random value in [0, value] (from the shared generator).
void SetRandomFloat(pr::AnimatorComponent& animator, std::string_view parameter, float value);
} // namespace AnimationExtensions
