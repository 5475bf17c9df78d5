/*
 * Sets the analytics module up in stages. Configure binds the user info and current values and
 * adds the installer; InstallModule binds the domain services and the manager if the settings ask
 * for analytics. Initialize then creates the host object, binds the start values, starts the
 * manager and waits for it before the module reports itself initialised.
 */
#include "sdk/analytics/manager/AnalyticsModuleInstaller.h"

#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"
#include "sdk/analytics/ads/AnalyticsAdsService.h"
#include "sdk/analytics/common/HeartbeatCurrentValues.h"
#include "sdk/analytics/game/AnalyticsGameService.h"
#include "sdk/analytics/heartbeats/HeartbeatService.h"
#include "sdk/analytics/manager/AnalyticsManager.h"
#include "sdk/analytics/manager/AnalyticsManagerSettings.h"
#include "sdk/analytics/purchases/AnalyticsInAppPurchasesService.h"
#include "sdk/analytics/user/AnalyticsUserService.h"
#include "sdk/analytics/user/UserAnalyticsInfo.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/privacy/IConsentAnalytics.h"
#include "sdk/core/privacy/PrivacyPolicyModuleInstaller.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

bool AnalyticsModuleInstaller::IsModuleNeedToBeInstalled() {
    const CoreSettings* core = GetCoreSettings();
    const AnalyticsSettings* analytics = ServiceLocator().Resolve<AnalyticsSettings>();
    // Settings that are missing count as switched off, and at least one provider has to be
    // enabled.
    return core && core->_isAnalyticsEnabled && analytics && analytics->IsAnyAnalyticsEnabled();
}

void AnalyticsModuleInstaller::InstallModule() {
    DependencyInjection::ServiceLocator& locator = ServiceLocator();
    locator.Bind<IAnalyticsUserService>().AsSingleton<AnalyticsUserService>();
    locator.Bind<IAnalyticsGameService>().AsSingleton<AnalyticsGameService>();
    locator.Bind<IHeartbeatService>().AsSingleton<HeartbeatService>();
    locator.Bind<IAnalyticsInAppPurchasesService>().AsSingleton<AnalyticsInAppPurchasesService>();
    locator.Bind<IAnalyticsManager>().AsSingleton<AnalyticsManager>();
    // The consent manager's records go to the user domain.
    locator.Bind<IConsentAnalytics>().FromMethod([&locator]() -> IConsentAnalytics* {
        // Looked up on request, so records reach the same user service singleton the providers
        // register with. The result is null if that service does not implement the consent
        // interface.
        return dynamic_cast<IConsentAnalytics*>(locator.Resolve<IAnalyticsUserService>());
    });
    const AdvertisingSettings* advertising = locator.Resolve<AdvertisingSettings>();
    // With ads off there is no binding, and the manager's ads service stays null.
    if (advertising && advertising->IsAnyAdsEnabled())
        locator.Bind<IAnalyticsAdsService>().AsSingleton<AnalyticsAdsService>();
}

pr::Task<void> AnalyticsModuleInstaller::Initialize() {
    DependencyInjection::ServiceLocator& locator = ServiceLocator();
    const IAttService* att = locator.Resolve<IAttService>();
    const AnalyticsSettings* analytics = locator.Resolve<AnalyticsSettings>();
    Quendel* root = Quendel::Instance();
    // Placed under the root object when there is one, otherwise at the top level; the heartbeat
    // service later puts its counter object below this host.
    pr::GameObject& host =
        pr::GameObject::Create(ManagerObjectName, root ? &root->GetGameObject().GetTransform() : nullptr);
    // Bound before the manager is resolved below, because the manager and the heartbeat service
    // read these values in ResolveDependencies. Without the tracking service, tracking is off;
    // without analytics settings, the interval is 30 seconds and the legacy event system is off.
    locator.Bind<IAnalyticsManagerSettings>().FromInstance(std::make_unique<AnalyticsManagerSettings>(
        att && att->IsTrackingEnabled(), analytics && analytics->_useLegacyEventSystem,
        analytics ? static_cast<float>(analytics->_heartbeatsInterval) : 30.0f, &host));
    IAnalyticsManager* manager = locator.Resolve<IAnalyticsManager>();
    if (manager) {
        manager->Initialize();
        std::function<bool()> started = [manager] { return manager->IsInitialized(); };
        // Suspends until the manager has finished its start-up, so the flag below is not set
        // early. Without a manager there is nothing to wait for.
        co_await pr::WaitUntil(std::move(started));
    }
    SetIsInitialized(true);
}

void AnalyticsModuleConfiguration::Configure() {
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    locator.Bind<IUserAnalyticsInfo>().AsSingleton<UserAnalyticsInfo>();
    locator.Bind<HeartbeatCurrentValues>().AsSingleton<HeartbeatCurrentValues>();
    locator.AddInstaller(std::make_unique<AnalyticsModuleInstaller>());
}

} // namespace quendel
