#pragma once

#include "sdk/core/IInitializable.h"
#include "sdk/core/SdkEvent.h"

#include <memory>
#include <vector>

namespace quendel {

/// The base of the managers that start a group of services (advertising, analytics): it starts
/// them in priority order and is initialised once the last has reported. A service that does not
/// report within `ServiceStartBoundSeconds` of real time counts as Failed, with a log line.
class ServicesInitializer {
public:
    static constexpr double ServiceStartBoundSeconds = 15.0;

    ServicesInitializer();
    virtual ~ServicesInitializer();
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;

    SdkEvent<InitializationStatus>& OnInitialized() { return _onInitialized; }
    virtual bool IsInitialized() const { return _isInitialized; }
    const std::vector<IInitializable*>& AvailableServices() const { return _availableServices; }
    void SetServiceStartBound(double seconds) { _boundSeconds = seconds; }

protected:
    /// Services are borrowed: each must outlive this manager.
    void Initialize(const std::vector<IInitializable*>& services, bool isTrackingEnabled);
    void SetIsInitialized(bool value) { _isInitialized = value; }
    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}
    /// A service joined (`added`) or left the available ones.
    virtual void AvailableServicesOnCollectionChanged(IInitializable*, bool /*added*/) {}

private:
    void ServiceOnServiceInitialized(IInitializable* service, InitializationStatus status);
    void WatchBound(IInitializable* service);
    void Complete(InitializationStatus status);
    bool IsInitializing(IInitializable* service) const;

    std::vector<IInitializable*> _availableServices;
    std::vector<IInitializable*> _initializingServices;
    /// Reported Warning: counted as reported, and made available by a later Success.
    std::vector<IInitializable*> _warnedServices;
    SdkEvent<InitializationStatus> _onInitialized{"ServicesInitializer.OnInitialized handler"};
    bool _isAnyServiceInitializationFailed = false;
    bool _isInitialized = false;
    double _boundSeconds = ServiceStartBoundSeconds;
    /// Read by the bound's timers: empty once this manager is gone.
    std::shared_ptr<ServicesInitializer*> _self;
};

} // namespace quendel
