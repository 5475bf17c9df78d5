#pragma once

#include "sdk/core/AbstractServiceInstaller.h"
#include "sdk/core/settings/Settings.h"

#include <vector>

namespace quendel {

class IEventAds;

/// The base of a mediation service's installer: binds the service when the ad settings and its
/// own settings are bound and it is switched on, then lets the derived installer add its modules.
template <class TServiceSettings, class TService>
class AbstractAdvertisingInstaller : public AbstractServiceInstaller {
public:
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::AdvertisingService;
    }

protected:
    virtual bool IsEnabled() = 0;
    virtual void InstallAdModules() = 0;

    void Install() override {
        _advertisingSettings = ServiceLocator().template Resolve<AdvertisingSettings>();
        _serviceSettings = ServiceLocator().template Resolve<TServiceSettings>();
        if (!_advertisingSettings || !_serviceSettings || !IsEnabled()) return;
        ServiceLocator().template Bind<TService>().template AsSingleton<TService>(true);
        _service = ServiceLocator().template Resolve<TService>();
        if (_service) InstallAdModules();
    }

    /// Binds the module when its ad type is on, and adds it to the service's modules.
    template <class TAdModule> TAdModule* InstallAdImplementor(int adType) {
        if (!_advertisingSettings->IsAdTypeEnabled(adType)) return nullptr;
        ServiceLocator().template Bind<TAdModule>().template AsSingleton<TAdModule>(true);
        TAdModule* module = ServiceLocator().template Resolve<TAdModule>();
        if (module) _service->AddAdsModule(*module);
        return module;
    }

    const AdvertisingSettings* _advertisingSettings = nullptr;
    const TServiceSettings* _serviceSettings = nullptr;
    TService* _service = nullptr;
};

} // namespace quendel
