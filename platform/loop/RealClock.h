#pragma once

#include "platform/loop/IClock.h"

#include <chrono>

namespace pr {

/// The clock of play: real time from the steady clock, the calendar from the system clock.
class RealClock : public IClock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}

    double RealtimeSinceStart() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start;
};

} // namespace pr
