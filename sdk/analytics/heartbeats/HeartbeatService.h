#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/signal/ScopedConnection.h"
#include "sdk/analytics/heartbeats/HeartbeatsCounter.h"
#include "sdk/analytics/heartbeats/IHeartbeatService.h"
#include "sdk/core/di/IResolvable.h"

#include <map>
#include <vector>

namespace quendel {

class HeartbeatCurrentValues;
class IUserAnalyticsInfo;
struct HeartbeatData;

/// Runs the heartbeat counter under the analytics host and hands each heartbeat, with the currency
/// and action totals collected since the last one, to the listeners. Without a listener it never
/// starts and collects nothing.
class HeartbeatService final : public IHeartbeatService, public DependencyInjection::IResolvable {
public:
    static constexpr const char* CounterObjectName = "HeartbeatService";

    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override;

    void StartCollecting() override;
    void AddCurrencyIncome(const std::string& valueName, float value) override;
    void AddCurrencyExpense(const std::string& valueName, float value) override;
    void AddGameSpecificAction(const std::string& action, int count) override;
    void RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) override;

    void SetCollectingEnabled(bool isEnabled);
    bool IsCollectingEnabled() const { return _isCollectingEnabled; }
    /// The counter once collecting has started (none before, and after its object is gone).
    HeartbeatsCounter* Counter() const { return _heartbeatsCounter.Get(); }

private:
    void OnHeartbeatDataReady(const HeartbeatData& data);
    void ClearAllStatistics();

    std::vector<std::shared_ptr<IAnalyticsHeartbeats>> _heartbeatListeners;
    std::map<std::string, float> _currencyIncomes;
    std::map<std::string, float> _currencyExpenses;
    std::map<std::string, int> _gameActions;
    HeartbeatCurrentValues* _currentValues = nullptr;
    IUserAnalyticsInfo* _userInfo = nullptr;
    pr::Ref<pr::GameObject> _host;
    pr::Ref<HeartbeatsCounter> _heartbeatsCounter;
    pr::ScopedConnection _heartbeatReady;
    float _heartbeatsInterval = 30.0f;
    bool _isCollectingEnabled = false;
};

} // namespace quendel
