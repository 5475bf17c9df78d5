#pragma once

#include "gameplay/level/SimpleTimer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"

#include <memory>

/// A slider that empties as a countdown runs out: full at the countdown's start value.
class TimerProgressBar : public pr::Component {
public:
    explicit TimerProgressBar(pr::Ref<pr::Slider> slider) : _slider(std::move(slider)) {}

    void Prepare(float startTime, std::shared_ptr<SimpleTimer> timer);
    float Value() const;

protected:
    void OnDisable() override;

private:
    void OnTimerTick(float remaining);
    void OnTimerComplete();
    void Unsubscribe();

    pr::Ref<pr::Slider> _slider;
    std::shared_ptr<SimpleTimer> _timer;
    float _startTime = 0;
};
