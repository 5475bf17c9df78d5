/*
 * Gathers currency and action totals between heartbeats and joins them to what the counter
 * measured. StartCollecting creates the counter on its own object and subscribes to it; each time
 * the counter raises a heartbeat, OnHeartbeatDataReady completes a copy, gives it to the listeners
 * and clears everything for the next interval. Totals and counter are cleared together, so both
 * cover the same span. Listeners have to be registered before StartCollecting, which returns at
 * once without one.
 */
#include "sdk/analytics/heartbeats/HeartbeatService.h"

#include "foundation/utilities/numbers/BasicUtility.h"
#include "platform/scene/GameObject.h"
#include "sdk/analytics/common/GuardedCalls.h"
#include "sdk/analytics/common/HeartbeatCurrentValues.h"
#include "sdk/analytics/heartbeats/HeartbeatsCounter.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/analytics/user/IUserAnalyticsInfo.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

#include <limits>

namespace quendel {

namespace {
// Copies totals into a JSON map. Integer totals are stored unchanged and ignore `decimals`; the
// choice is made at compile time, so the rounding call is not instantiated for them.
template <class Number> JsonMap RoundedTotals(const std::map<std::string, Number>& totals, int decimals) {
    JsonMap map;
    for (const auto& [name, value] : totals) {
        if constexpr (std::is_floating_point_v<Number>)
            map.insert_or_assign(name, BasicUtility::RoundToDecimal(value, decimals));
        else
            map.insert_or_assign(name, value);
    }
    return map;
}
} // namespace

void HeartbeatService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _userInfo = locator.Resolve<IUserAnalyticsInfo>();
    _currentValues = locator.Resolve<HeartbeatCurrentValues>();
    // Without settings the host stays empty and the interval keeps its 30-second default.
    if (const IAnalyticsManagerSettings* settings = locator.Resolve<IAnalyticsManagerSettings>()) {
        _host = settings->ParentObject();
        _heartbeatsInterval = settings->HeartbeatsInterval();
    }
}

void HeartbeatService::RegisterHeartbeatListener(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) {
    AddOnce(_heartbeatListeners, std::move(analyticsHeartbeats));
}

void HeartbeatService::StartCollecting() {
    if (_heartbeatListeners.empty()) return;
    if (!_heartbeatsCounter.Get()) {
        pr::GameObject* host = _host.Get();
        pr::GameObject& object =
            pr::GameObject::Create(CounterObjectName, host ? &host->GetTransform() : nullptr);
        HeartbeatsCounter& counter = object.AddComponent<HeartbeatsCounter>();
        // Kept off until the interval and the handler are set; SetCollectingEnabled below switches
        // it on.
        counter.SetEnabled(false);
        counter.Interval = _heartbeatsInterval;
        // The handler captures this service, so the connection is held in a member and must not
        // outlive it.
        _heartbeatReady =
            counter.OnHeartbeatReady().Add([this](const HeartbeatData& data) { OnHeartbeatDataReady(data); });
        _heartbeatsCounter = &counter;
    }
    SetCollectingEnabled(true);
}

// A call that changes nothing returns early and keeps the running totals. A real change clears
// them both ways: a start begins from zero, and a stop drops what was gathered since the last
// heartbeat.
void HeartbeatService::SetCollectingEnabled(bool isEnabled) {
    if (isEnabled == _isCollectingEnabled) return;
    ClearAllStatistics();
    _isCollectingEnabled = isEnabled;
    if (HeartbeatsCounter* counter = _heartbeatsCounter.Get()) counter->SetEnabled(isEnabled);
    Quendel::Logger().LogInfo(isEnabled ? "HeartbeatService: Collecting started."
                                        : "HeartbeatService: Collecting stopped.");
}

void HeartbeatService::AddCurrencyIncome(const std::string& valueName, float value) {
    // A name not seen in this interval starts at 0, so 2.5 and then 1.25 under one name give 3.75.
    // Calls made while collecting is off are ignored.
    if (_isCollectingEnabled) _currencyIncomes[valueName] += value;
}

void HeartbeatService::AddCurrencyExpense(const std::string& valueName, float value) {
    if (_isCollectingEnabled) _currencyExpenses[valueName] += value;
}

// A count below 1 is taken as 1, so each call made while collecting raises the total until it
// reaches the top.
void HeartbeatService::AddGameSpecificAction(const std::string& action, int count) {
    if (!_isCollectingEnabled) return;
    int& total = _gameActions[action];
    // A total that would pass the 32-bit range stays at its top.
    const int added = std::max(count, 1);
    // Compared by subtraction, since the sum itself could overflow. With a total of 2147483646 and
    // 5 to add, the limit is 2147483642, so the total becomes 2147483647.
    total = total > std::numeric_limits<int>::max() - added ? std::numeric_limits<int>::max() : total + added;
}

void HeartbeatService::OnHeartbeatDataReady(const HeartbeatData& counted) {
    // The counter's data is const, so the device state and totals go into a copy.
    HeartbeatData data = counted;
    if (_userInfo) {
        data.screenOrientation = ScreenOrientationName(_userInfo->ScreenOrientation());
        data.batteryStatus = BatteryStatusName(_userInfo->BatteryStatus());
        data.batteryLevel = BasicUtility::RoundToDecimal(_userInfo->BatteryLevel(), 3);
    }
    if (_currentValues)
        for (const auto& [name, getter] : _currentValues->Values())
            if (getter) data.currentValues.insert_or_assign(name, BasicUtility::RoundToDecimal(getter(), 2));
    data.incomeValues = RoundedTotals(_currencyIncomes, 2);
    data.expensesValues = RoundedTotals(_currencyExpenses, 2);
    data.gameSpecificActions = RoundedTotals(_gameActions, 0);
    CallEachGuarded(_heartbeatListeners, "SendHeartbeat",
                    [&](IAnalyticsHeartbeats& listener) { listener.SendHeartbeat(data); });
    // Comes after the listeners' calls, when the totals are already copied into the heartbeat.
    ClearAllStatistics();
}

void HeartbeatService::ClearAllStatistics() {
    if (HeartbeatsCounter* counter = _heartbeatsCounter.Get()) counter->ResetCounters();
    _currencyIncomes.clear();
    _currencyExpenses.clear();
    _gameActions.clear();
}

} // namespace quendel
