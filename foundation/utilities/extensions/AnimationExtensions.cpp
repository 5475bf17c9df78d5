/*
 * Addresses animator states by position, although the animator itself plays and tests them by
 * name. Playing and querying go through one lookup that turns an index into a state or throws,
 * while the plain lookup answers null. Nothing is kept between calls.
 */
#include "foundation/utilities/extensions/AnimationExtensions.h"

#include "foundation/utilities/random/SharedRandom.h"
#include "platform/render/AnimatorComponent.h"

#include <stdexcept>

namespace {
const pr::AnimatorState& StateOrThrow(const pr::AnimatorComponent& animation, int index) {
    const pr::AnimatorState* state = AnimationExtensions::GetClipByIndex(animation, index);
    // With three states, index 5 throws "No animation state at index 5 of 3".
    if (!state)
        throw std::out_of_range("No animation state at index " + std::to_string(index) + " of " +
                                std::to_string(animation.GetAnimator().Controller().StateCount()));
    return *state;
}
} // namespace

const pr::AnimatorState* AnimationExtensions::GetClipByIndex(const pr::AnimatorComponent& animation,
                                                             int index) {
    // Tested before the cast, because a negative int would become a huge size_t.
    if (index < 0) return nullptr;
    return animation.GetAnimator().Controller().StateAt(static_cast<size_t>(index));
}

void AnimationExtensions::PlayClipByIndex(pr::AnimatorComponent& animation, int index) {
    animation.Play(StateOrThrow(animation, index).name);
}

void AnimationExtensions::PlayClipByIndex(pr::AnimatorComponent& animation, int index, PlayMode) {
    PlayClipByIndex(animation, index);
}

bool AnimationExtensions::IsPlayingByIndex(const pr::AnimatorComponent& animation, int index) {
    const pr::Animator& animator = animation.GetAnimator();
    // A state that ran to its end can still be the current one, so the name match alone is not
    // enough.
    return animator.IsInState(StateOrThrow(animation, index).name) && !animator.IsFinished();
}

std::string AnimationExtensions::GetCurrentAnimatorClipName(const pr::AnimatorComponent& animator) {
    return animator.GetAnimator().CurrentStateName();
}

void AnimationExtensions::SetRandomFloat(pr::AnimatorComponent& animator, std::string_view parameter,
                                         float value) {
    animator.GetAnimator().SetFloatParameter(parameter, SharedRandom::Range(0.0f, value));
}
