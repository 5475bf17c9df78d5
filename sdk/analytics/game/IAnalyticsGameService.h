#pragma once

#include "sdk/analytics/game/IAnalyticsGame.h"
#include "sdk/core/SdkEvent.h"

#include <memory>

namespace quendel {

class IAnalyticsHeartbeats;
class IHeartbeatService;

/// The game domain's fan-out: the game reports through it (it is also an IAnalyticsGame), the
/// providers register their adapters with it.
class IAnalyticsGameService : public IAnalyticsGame {
public:
    /// Raised after every level start, continue and completion report.
    virtual SdkEvent<>& OnAnyEventSent() = 0;
    virtual IHeartbeatService* HeartbeatService() = 0;
    virtual bool IsLegacyEventSystemEnabled() const = 0;
    /// The last level whose completion was reported, kept across runs.
    virtual std::int32_t LastNotifiedLevelCompleteValue() = 0;
    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) = 0;
    virtual void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) = 0;
    virtual void StartHeartbeatsCollecting() = 0;
};

} // namespace quendel
