/*
 * Carries a provider from its settings to its adapters in two stages. Install binds the provider
 * and subscribes to its start report; when that report is a success, InstallAnalytics fetches the
 * domain services from the analytics manager and calls one hook for each domain that is present
 * and switched on. A concrete installer supplies IsEnabled and overrides the hooks for the domains
 * it serves.
 */
#pragma once

#include "platform/signal/ScopedConnection.h"
#include "sdk/analytics/IAnalyticsAdsService.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/analytics/manager/IAnalyticsManager.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchases.h"
#include "sdk/analytics/user/IAnalyticsUser.h"
#include "sdk/core/AbstractServiceInstaller.h"
#include "sdk/core/IInitializable.h"
#include "sdk/core/settings/Settings.h"

#include <memory>

namespace quendel {

/// The base of a provider's installer: binds the provider when it is switched on and, once it has
/// started successfully, registers its adapters with the domains it serves. A provider that fails
/// gets no adapters.
template <class TSettings, class TService>
class AbstractAnalyticsInstaller : public AbstractServiceInstaller {
public:
    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::AnalyticsService;
    }

protected:
    // Install calls this only after both settings objects were found, so an override can rely on
    // GetSettings() there.
    virtual bool IsEnabled() = 0;
    // The hooks do nothing by default, so a provider without an adapter for a domain leaves that
    // one alone.
    virtual void InstallAnalyticsAds(IAnalyticsAdsService&) {}
    virtual void InstallAnalyticsGame(IAnalyticsGameService&) {}
    virtual void InstallAnalyticsUser(IAnalyticsUserService&) {}
    virtual void InstallAnalyticsIap(IAnalyticsInAppPurchasesService&) {}

    void Install() override {
        if (!GetAnalyticsSettings() || !GetSettings() || !IsEnabled()) return;
        ServiceLocator().template Bind<TService>().template AsSingleton<TService>();
        if (TService* service = GetService())
            _initialized =
                service->OnServiceInitialized().Add([this](IInitializable*, InitializationStatus status) {
                    // Any other status leaves the subscription in place and registers nothing.
                    if (status != InitializationStatus::Success) return;
                    // Dropped before the adapters are registered, so a further success report
                    // cannot register them twice.
                    _initialized.Disconnect();
                    InstallAnalytics();
                });
    }

    /// Registers the adapter for that kind only when the kind is switched on.
    void InstallAnalyticsAdsForType(IAnalyticsAdsService& adsService,
                                    std::shared_ptr<IAnalyticsAds> analyticsAds, AdType adType) {
        // Missing advertising settings count as switched off; the adapter is then released when
        // the method returns.
        const AdvertisingSettings* advertising = GetAdvertisingSettings();
        if (advertising && advertising->IsAdTypeEnabled(static_cast<int>(adType)))
            adsService.AddAnalyticsAds(std::move(analyticsAds), adType);
    }

    AnalyticsSettings* GetAnalyticsSettings() {
        return ServiceLocator().template Resolve<AnalyticsSettings>();
    }
    AdvertisingSettings* GetAdvertisingSettings() {
        return ServiceLocator().template Resolve<AdvertisingSettings>();
    }
    IAnalyticsManager* GetAnalyticsManager() {
        return ServiceLocator().template Resolve<IAnalyticsManager>();
    }
    TSettings* GetSettings() { return ServiceLocator().template Resolve<TSettings>(); }
    TService* GetService() { return ServiceLocator().template Resolve<TService>(); }

private:
    // Runs after the provider's success, not during Install, and looks up the manager only then.
    // Without a manager no domain gets an adapter.
    void InstallAnalytics() {
        IAnalyticsManager* manager = GetAnalyticsManager();
        if (!manager) return;
        // The ads domain needs both its service and the advertising settings. The manager has no
        // ads service when the module bound none, which is the case while all ads are off.
        if (IAnalyticsAdsService* ads = manager->AnalyticsAdsService(); ads && GetAdvertisingSettings())
            InstallAnalyticsAds(*ads);
        if (IAnalyticsGameService* game = manager->AnalyticsGameService()) InstallAnalyticsGame(*game);
        if (IAnalyticsUserService* user = manager->AnalyticsUserService()) InstallAnalyticsUser(*user);
        const CoreSettings* core = ServiceLocator().template Resolve<CoreSettings>();
        // Purchases need the service, the core settings and their purchase switch; if one is
        // missing, the hook is skipped.
        if (IAnalyticsInAppPurchasesService* iap = manager->AnalyticsInAppPurchasesService();
            iap && core && core->_isInAppPurchaseEnabled)
            InstallAnalyticsIap(*iap);
    }

    // Holds the handler that captures this installer, so the installer has to stay alive until the
    // provider has reported.
    pr::ScopedConnection _initialized;
};

} // namespace quendel
