/*
 * Times the start on the real-time clock, counting from the moment InitStarted stores. Times
 * reported directly and times taken from a service's start and end events meet in one table per
 * module, which InitCompleted copies into a snapshot for its listeners. InitStarted has to come
 * first, since the other readings are differences from its stored value.
 */
#include "sdk/core/InitObserver.h"

#include "platform/loop/Time.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

float ModuleInfo::UserDependentTime() const {
    float sum = 0;
    for (const TimeRecord& record : Records)
        if (record.IsUserDependent) sum += record.Time;
    return sum;
}

InitObserver::~InitObserver() = default;

void InitObserver::Info(const std::string& text) const {
    if (_logger) _logger->LogInfo(text);
}

// Subtracts as doubles and narrows afterwards, so a long uptime costs no precision: 5000.25 -
// 5000.0 gives 0.25.
float InitObserver::CurrentTime() const {
    return static_cast<float>(pr::Time::RealtimeSinceStartup() - _timeSinceStartup);
}

void InitObserver::InitStarted() {
    Info("Start QuendelSDK initialization");
    _timeSinceStartup = pr::Time::RealtimeSinceStartup();
}

void InitObserver::InitCompleted() {
    _initTime = CurrentTime();
    Info(fmt::format("QuendelSDK initialization time {}", _initTime));
    // The total is already stored and logged here; without listeners only the copy of the table is
    // saved.
    if (_onInitDataReady.IsEmpty()) return;
    const QuendelInitInfo info{static_cast<float>(_timeSinceStartup), _initTime, _moduleInfos};
    _onInitDataReady.Invoke(info);
}

// Makes the entry on first use and names it then, for example "AnalyticsModule".
ModuleInfo& InitObserver::InfoOf(ModuleType module) {
    ModuleInfo& info = _moduleInfos[module];
    if (info.Name.empty()) info.Name = std::string(ModuleTypeName(module)) + "Module";
    return info;
}

void InitObserver::SetModuleInitTime(ModuleType module, float startTime) {
    ModuleInfo& info = InfoOf(module);
    const float now = CurrentTime();
    // A start of 1.5 reported at 4.0 is logged as (+2.5) 4.0.
    info.InitTime = now - startTime;
    Info(fmt::format("{} Initialization time: (+{}) {}", info.Name, info.InitTime, now));
}

void InitObserver::SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                         bool isUserDependent) {
    ModuleInfo& info = InfoOf(module);
    const float now = CurrentTime();
    info.Records.push_back({isUserDependent, name, now - startTime});
    Info(fmt::format("{} time in {} (+{}) {}", name, info.Name, now - startTime, now));
}

// Its subscriptions end with its entry.
void InitObserver::Forget(IInitializable& service) { _initializers.erase(&service); }

void InitObserver::SubscribeToInitializer(IInitializable& service, ModuleType module,
                                          const std::string& serviceName) {
    // Keyed by address: subscribing the same service again reuses its entry, and the later name
    // and module win.
    InitializerInfo& info = _initializers[&service];
    info.Name = serviceName;
    info.Module = module;
    info.started = service.OnServiceInitializationStart().Add([this](IInitializable* started) {
        InitializerInfo& known = _initializers[started];
        known.started.Disconnect();
        known.InitStartTime = CurrentTime();
        known.ended =
            started->OnServiceInitialized().Add([this](IInitializable* ended, InitializationStatus status) {
                // Any status but None ends the timing, so after a Warning a later Success adds no
                // second record.
                if (status == InitializationStatus::None) return;
                const InitializerInfo& finished = _initializers[ended];
                // Copied out because Forget erases the entry that `finished` refers to.
                const ModuleType module = finished.Module;
                const std::string name = finished.Name;
                const float startTime = finished.InitStartTime;
                Forget(*ended);
                SetModuleUnitInitTime(module, name, startTime, false);
            });
    });
}

} // namespace quendel
