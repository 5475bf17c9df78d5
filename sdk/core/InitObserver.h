/*
 * Keeps the module times for the whole run, and beside them a short-lived entry for each
 * subscribed service, whose connections carry it from its start event to its end event.
 */
#pragma once

#include "sdk/core/IInitObserver.h"

#include <map>

namespace quendel {

class ILogger;

/// The start-up timing collector: logs each module's and unit's time as it is reported.
class InitObserver final : public IInitObserver {
public:
    /// `logger` may be none; it must outlive the observer.
    explicit InitObserver(ILogger* logger) : _logger(logger) {}
    ~InitObserver() override;

    SdkEvent<const QuendelInitInfo&>& OnInitDataReady() override { return _onInitDataReady; }
    float CurrentTime() const override;
    void InitStarted() override;
    void InitCompleted() override;
    void SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                               bool isUserDependent) override;
    void SetModuleInitTime(ModuleType module, float startTime) override;
    void SubscribeToInitializer(IInitializable& service, ModuleType module,
                                const std::string& serviceName) override;

    const std::map<ModuleType, ModuleInfo>& ModuleInfos() const { return _moduleInfos; }
    float InitTime() const { return _initTime; }

private:
    struct InitializerInfo {
        std::string Name;
        float InitStartTime = 0;
        // Set by SubscribeToInitializer, before either handler can read it.
        ModuleType Module;
        // Held until the first start event, whose handler drops it and fills `ended`; a repeated
        // start therefore does not restart the clock.
        pr::ScopedConnection started;
        pr::ScopedConnection ended;
    };
    ModuleInfo& InfoOf(ModuleType module);
    void Info(const std::string& text) const;
    void Forget(IInitializable& service);

    std::map<ModuleType, ModuleInfo> _moduleInfos;
    // Keys are borrowed pointers. An entry stays until its service reports an end, or until the
    // observer is destroyed.
    std::map<IInitializable*, InitializerInfo> _initializers;
    // An absolute clock reading, not a duration: the zero point for CurrentTime.
    double _timeSinceStartup = 0;
    float _initTime = 0;
    ILogger* _logger;
    SdkEvent<const QuendelInitInfo&> _onInitDataReady{"OnInitDataReady handler"};
};

} // namespace quendel
