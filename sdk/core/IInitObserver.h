#pragma once

#include "sdk/core/ModuleType.h"
#include "sdk/core/SdkEvent.h"

#include <map>
#include <string>
#include <vector>

namespace quendel {

class IInitializable;

/// One timed part of a module's start.
struct TimeRecord {
    bool IsUserDependent = false;
    std::string Name;
    float Time = 0;
};

/// The start-up times of one module.
struct ModuleInfo {
    std::string Name;
    float InitTime = 0;
    std::vector<TimeRecord> Records;
    float UserDependentTime() const;
};

/// What the SDK's start took, handed out when it ends.
struct QuendelInitInfo {
    float TimeSinceStartup = 0;
    float InitTime = 0;
    std::map<ModuleType, ModuleInfo> ModuleInfos;
};

/// Collects the start-up timing lines of the SDK.
class IInitObserver {
public:
    virtual ~IInitObserver() = default;
    virtual SdkEvent<const QuendelInitInfo&>& OnInitDataReady() = 0;
    /// Real seconds since `InitStarted`.
    virtual float CurrentTime() const = 0;
    virtual void InitStarted() = 0;
    virtual void InitCompleted() = 0;
    virtual void SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                       bool isUserDependent) = 0;
    virtual void SetModuleInitTime(ModuleType module, float startTime) = 0;
    /// `service` is borrowed; it must stay alive until it reports.
    virtual void SubscribeToInitializer(IInitializable& service, ModuleType module,
                                        const std::string& serviceName) = 0;
};

} // namespace quendel
