#pragma once

#include "platform/render/AnimatorComponent.h"
#include "platform/render/NamedEventListeners.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <string_view>

/// The fan of the shuffle: its animation starts the grid's turn part-way and ends the activation.
class Fan : public pr::Component {
public:
    static constexpr std::string_view StartEvent = "OnAnimatorStart";
    static constexpr std::string_view CompleteEvent = "OnAnimatorComplete";

    /// The fan's authored parts: its animator and the time the grid takes to turn over.
    struct Parts {
        pr::Ref<pr::AnimatorComponent> animator;
        float moveTime = 1;
    };

    explicit Fan(Parts parts) : _animator(std::move(parts.animator)), _moveTime(parts.moveTime) {}

    void PlayFanAnimations(std::function<void(float)> onStart, std::function<void()> onComplete);
    void OnAnimatorStart();
    void OnAnimatorComplete();

    static constexpr std::string_view PlayTrigger = "Play";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    pr::Ref<pr::AnimatorComponent> _animator;
    float _moveTime;
    std::function<void(float)> _onStart;
    std::function<void()> _onComplete;
    pr::NamedEventListeners::Id _startListener = 0;
    pr::NamedEventListeners::Id _completeListener = 0;
};
