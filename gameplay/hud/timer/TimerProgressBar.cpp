/*
 * Shows a SimpleTimer as a slider: Prepare attaches to the timer, each tick sets the share left,
 * and completion or disabling detaches.
 */
#include "gameplay/hud/timer/TimerProgressBar.h"

#include <algorithm>

void TimerProgressBar::Prepare(float startTime, std::shared_ptr<SimpleTimer> timer) {
    // Must precede the assignment below, as it detaches from the timer held so far.
    Unsubscribe();
    _startTime = startTime;
    _timer = std::move(timer);
    if (_timer) {
        _timer->OnTimerComplete().Add({this, &TimerProgressBar::OnTimerComplete});
        _timer->OnTimerTick().Add({this, &TimerProgressBar::OnTimerTick});
    }
    if (pr::Slider* slider = _slider.Get()) slider->SetValue(1);
}

float TimerProgressBar::Value() const {
    const pr::Slider* slider = _slider.Get();
    return slider ? slider->Value() : 0;
}

void TimerProgressBar::OnTimerTick(float remaining) {
    // A countdown of no length is over from the start.
    const float part = _startTime > 0 ? remaining / _startTime : 0;
    // With a start of 20, 5 left gives 0.25; 25 left gives 1.25, cut to 1.
    if (pr::Slider* slider = _slider.Get()) slider->SetValue(std::clamp(part, 0.0f, 1.0f));
}

void TimerProgressBar::OnTimerComplete() { Unsubscribe(); }

void TimerProgressBar::OnDisable() {
    // Needs _timer, so the reset comes after.
    Unsubscribe();
    _timer.reset();
}

void TimerProgressBar::Unsubscribe() {
    if (!_timer) return;
    _timer->OnTimerComplete().Remove({this, &TimerProgressBar::OnTimerComplete});
    _timer->OnTimerTick().Remove({this, &TimerProgressBar::OnTimerTick});
}
