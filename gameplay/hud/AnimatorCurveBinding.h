#pragma once

#include "platform/render/AnimatorComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// Hands the curves of an animator's current state to the interface after every frame update,
/// the way an authored animation drives the properties of its objects. Nothing is touched while
/// the animator is off, so whoever switched it off decides the look.
class AnimatorCurveBinding : public pr::Component {
public:
    using Setter = std::function<void(float value)>;

    explicit AnimatorCurveBinding(pr::Ref<pr::AnimatorComponent> animator) : _animator(std::move(animator)) {}

    void Bind(std::string property, Setter setter) {
        _bindings.push_back({std::move(property), std::move(setter)});
    }

protected:
    void LateUpdate() override {
        pr::AnimatorComponent* animator = _animator.Get();
        if (!animator || !animator->IsActiveAndEnabled()) return;
        for (const Binding& binding : _bindings)
            binding.setter(animator->GetFloat(binding.property));
    }

private:
    struct Binding {
        std::string property;
        Setter setter;
    };
    pr::Ref<pr::AnimatorComponent> _animator;
    std::vector<Binding> _bindings;
};
