/*
 * Decides whether the advertising module is needed, binds its parts and runs its start-up.
 * InstallModule must come before Initialize, which resolves the manager bound there. Initialize is
 * a coroutine that finishes once the manager reports that it is initialized.
 */
#include "sdk/ads/AdvertisingModuleInstaller.h"

#include "platform/tasks/Waits.h"
#include "sdk/ads/AdvertisingManager.h"
#include "sdk/ads/AdvertisingMediator.h"
#include "sdk/ads/AdvertisingTestHook.h"
#include "sdk/ads/BannerController.h"
#include "sdk/ads/InterstitialController.h"
#include "sdk/ads/QuendelAdvertising.h"
#include "sdk/ads/RewardedVideoController.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/privacy/PrivacyPolicyModuleInstaller.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

// Missing settings count as disabled: both settings objects must exist, and at least one ad type
// must be enabled.
bool AdvertisingModuleInstaller::IsModuleNeedToBeInstalled() {
    const CoreSettings* core = GetCoreSettings();
    const AdvertisingSettings* advertising = ServiceLocator().Resolve<AdvertisingSettings>();
    return core && core->_isAdvertisingEnabled && advertising && advertising->IsAnyAdsEnabled();
}

void AdvertisingModuleInstaller::InstallModule() {
    ServiceLocator().Bind<BannerController>().AsSingleton<BannerController>(true);
    ServiceLocator().Bind<InterstitialController>().AsSingleton<InterstitialController>(true);
    ServiceLocator().Bind<RewardedVideoController>().AsSingleton<RewardedVideoController>(true);
    ServiceLocator().Bind<IAdvertisingManager>().AsSingleton<AdvertisingManager>(true);
}

pr::Task<void> AdvertisingModuleInstaller::Initialize() {
    DependencyInjection::ServiceLocator& locator = ServiceLocator();
    const IAttService* att = locator.Resolve<IAttService>();
    // Bound before the manager starts, because the manager reads tracking consent during its
    // Initialize and keeps the settings it finds. Without a tracking service the value is false.
    locator.Bind<IAdvertisingManagerSettings>().FromInstance(
        std::make_unique<AdvertisingManagerSettings>(att && att->IsTrackingEnabled()));
    IAdvertisingManager* manager = locator.Resolve<IAdvertisingManager>();
    if (manager) manager->Initialize();
    locator.Bind<QuendelAdvertising>().FromInstance(std::make_unique<QuendelAdvertising>());
    const CoreSettings* core = GetCoreSettings();
    const PrivacyPolicySettings* privacy = locator.Resolve<PrivacyPolicySettings>();
    // The mediator is needed only where one of its two sources can appear. It subscribes in its
    // constructor, so it hears nothing shown earlier.
    if ((core && core->_useInAppWebPresenter) || (privacy && privacy->_useAdMobConsentForn))
        locator.Bind<AdvertisingMediator>().FromInstance(std::make_unique<AdvertisingMediator>());
    if (manager) {
        // The named local lives in the coroutine frame, so it stays valid while the wait is
        // suspended.
        std::function<bool()> started = [manager] { return manager->IsInitialized(); };
        co_await pr::WaitUntil(started);
    }
    // Reached at once when no manager is bound, since there is nothing to wait for.
    SetIsInitialized(true);
    AdvertisingTestHook::StartIfScripted();
}

namespace AdvertisingModuleConfiguration {
void Configure() { Quendel::ServiceLocator().AddInstaller(std::make_unique<AdvertisingModuleInstaller>()); }
} // namespace AdvertisingModuleConfiguration

} // namespace quendel
