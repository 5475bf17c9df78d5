/*
 * Advances the animator by the frame's delta time on each update.
 */
#include "platform/world/AnimatorComponent.h"

#include "platform/loop/Time.h"

namespace pr {

void AnimatorComponent::Update() { _animator.Update(Time::DeltaTime()); }

} // namespace pr
