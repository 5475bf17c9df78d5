#pragma once

#include <memory>
#include <string>

namespace quendel {

class IHeartbeatData;

/// Receives one heartbeat: the activity and totals of the last interval.
class IAnalyticsHeartbeats {
public:
    virtual ~IAnalyticsHeartbeats() = default;
    virtual void SendHeartbeat(const IHeartbeatData& heartbeatData) = 0;
};

/// Samples the player's activity every interval and collects currency and action totals meanwhile.
class IHeartbeatService {
public:
    virtual ~IHeartbeatService() = default;
    virtual void StartCollecting() = 0;
    virtual void AddCurrencyIncome(const std::string& valueName, float value) = 0;
    virtual void AddCurrencyExpense(const std::string& valueName, float value) = 0;
    virtual void AddGameSpecificAction(const std::string& action, int count) = 0;
    virtual void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) = 0;
};

} // namespace quendel
