/*
 * Starts a group of services and reports one overall status once the last has answered. Initialize
 * queues, subscribes to and starts them; reports arrive at ServiceOnServiceInitialized, which
 * updates the available and warned lists and takes the service off the waiting list. When that
 * list empties, Complete runs the callbacks and raises the event. WatchBound feeds a Failed report
 * for a silent service into the same method. Being on the waiting list decides whether a report
 * still counts, so a service's own report and its timer are not both counted.
 */
#include "sdk/core/ServicesInitializer.h"

#include "platform/tasks/Flows.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

#include <algorithm>
#include <fmt/format.h>

namespace quendel {

namespace {
bool Contains(const std::vector<IInitializable*>& list, IInitializable* service) {
    return std::find(list.begin(), list.end(), service) != list.end();
}
void Erase(std::vector<IInitializable*>& list, IInitializable* service) {
    list.erase(std::remove(list.begin(), list.end(), service), list.end());
}

// The arguments are taken by value because they must live in the coroutine's frame through the
// wait. The weak pointer tells afterwards whether the manager still exists; onBound captures the
// manager and must not run without it.
pr::Task<void> ReportAfterBound(std::weak_ptr<ServicesInitializer*> manager, IInitializable* service,
                                double seconds, std::function<void(IInitializable*)> onBound) {
    co_await pr::DelayRealtime(seconds);
    if (std::shared_ptr<ServicesInitializer*> alive = manager.lock(); alive && *alive) onBound(service);
}
} // namespace

ServicesInitializer::ServicesInitializer() : _self(std::make_shared<ServicesInitializer*>(this)) {}
ServicesInitializer::~ServicesInitializer() { *_self = nullptr; }

bool ServicesInitializer::IsInitializing(IInitializable* service) const {
    return Contains(_initializingServices, service);
}

void ServicesInitializer::Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled) {
    std::vector<IInitializable*> collected;
    for (IInitializable* service : services) {
        // Nulls, repeats and services still waiting are skipped, so a service is subscribed and
        // started at most once per call.
        if (!service || IsInitializing(service) || Contains(collected, service)) continue;
        collected.push_back(service);
        // Every accepted service joins the waiting list before the first is started. Otherwise one
        // that reports from inside its own Initialize would empty the list and complete the group
        // early.
        _initializingServices.push_back(service);
    }
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        _isInitialized = true;
        _onInitialized.Invoke(InitializationStatus::None);
        return;
    }
    // Lower Priority values start first and equal ones keep the caller's order: A(2), B(1), C(2)
    // start as B, A, C.
    std::stable_sort(collected.begin(), collected.end(), [](IInitializable* left, IInitializable* right) {
        return left->Priority() < right->Priority();
    });
    for (IInitializable* service : collected) {
        // Subscribing comes before the start, so a report made during Initialize is not missed.
        service->OnServiceInitialized().Add([this](IInitializable* reporting, InitializationStatus status) {
            ServiceOnServiceInitialized(reporting, status);
        });
        service->Initialize(isTrackingEnabled);
        if (IsInitializing(service)) WatchBound(service);
    }
}

void ServicesInitializer::WatchBound(IInitializable* service) {
    if (!pr::TaskScheduler::TryCurrent()) return;
    auto onBound = [this](IInitializable* late) {
        if (!IsInitializing(late)) return;
        Quendel::Logger().LogError(
            fmt::format("Service {} did not report its start within {} s; it counts as Failed",
                        DependencyInjection::TypeName(typeid(*late)), _boundSeconds));
        ServiceOnServiceInitialized(late, InitializationStatus::Failed);
    };
    pr::Forget(ReportAfterBound(_self, service, _boundSeconds, onBound));
}

void ServicesInitializer::ServiceOnServiceInitialized(IInitializable* service, InitializationStatus status) {
    if (!IsInitializing(service)) {
        // A service that warned has reported for the manager's start, but may still succeed.
        if (status == InitializationStatus::Success && Contains(_warnedServices, service)) {
            Erase(_warnedServices, service);
            _availableServices.push_back(service);
            AvailableServicesOnCollectionChanged(service, true);
        }
        return;
    }
    switch (status) {
    case InitializationStatus::Success:
        _availableServices.push_back(service);
        AvailableServicesOnCollectionChanged(service, true);
        break;
    case InitializationStatus::Failed:
        _isAnyServiceInitializationFailed = true;
        Quendel::Logger().LogError(
            fmt::format("Service {} initialized ", DependencyInjection::FullTypeName(typeid(*service))) +
            fmt::format("with status {}", InitializationStatusName(status)));
        // The service can be listed as available here only if it was started again after an
        // earlier success.
        if (Contains(_availableServices, service)) {
            Erase(_availableServices, service);
            AvailableServicesOnCollectionChanged(service, false);
        }
        break;
    case InitializationStatus::Warning:
        _warnedServices.push_back(service);
        break;
    default:
        // None changes neither list nor flag, but the service has reported.
        break;
    }
    Erase(_initializingServices, service);
    if (_initializingServices.empty() && !_isInitialized)
        Complete(_isAnyServiceInitializationFailed ? InitializationStatus::Failed
                                                   : InitializationStatus::Success);
}

void ServicesInitializer::Complete(InitializationStatus status) {
    BeforeInitializationCallback(status);
    // The flag is set before the event, so handlers of OnInitialized already find _isInitialized
    // true.
    _isInitialized = true;
    _onInitialized.Invoke(status);
    AfterInitializationCallback(status);
}

} // namespace quendel
