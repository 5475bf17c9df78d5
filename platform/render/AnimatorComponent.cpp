/*
 * Advances an animator by the frame's delta time and raises each timeline event it fires to the
 * listeners by name.
 */
#include "platform/render/AnimatorComponent.h"

#include "platform/loop/Time.h"

namespace pr {

AnimatorComponent::AnimatorComponent(std::shared_ptr<const AnimatorController> controller)
    : _animator(std::move(controller)) {
    _animator.SetEventHandler([this](std::string_view name) { _events.Raise(name); });
}

void AnimatorComponent::Update() { _animator.Update(Time::DeltaTime()); }

} // namespace pr
