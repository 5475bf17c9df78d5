#pragma once

#include "foundation/utilities/events/Event.h"

#include <string>

/// A booster acting on the running level; it tells the level when its activation starts, when the
/// activation is complete and when it is done.
class IGameBooster {
public:
    virtual ~IGameBooster() = default;

    virtual Event<IGameBooster&>& OnBoosterComplete() = 0;
    virtual Event<IGameBooster&>& OnBoosterActivationStarted() = 0;
    virtual Event<IGameBooster&>& OnBoosterActivationComplete() = 0;
    /// The booster id as it was asked for ("cut_rope", "shuffle", "freeze_time").
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual void Dispose() = 0;
};
