#pragma once

/// Wants the level's frame ticks.
class ITickListener {
public:
    virtual ~ITickListener() = default;
    virtual void Tick(float deltaTime) = 0;
};
