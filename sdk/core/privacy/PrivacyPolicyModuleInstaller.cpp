/*
 * Connects the privacy, tracking-permission and web presenter modules to the SDK. Each of their
 * Configure hooks adds an installer to the root locator; the installer tells whether its module is
 * wanted, binds the implementation and reports itself initialized when its start-up work ends. The
 * consent manager has no installer here: its hook binds it directly.
 */
#include "sdk/core/privacy/PrivacyPolicyModuleInstaller.h"

#include "platform/tasks/Waits.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/privacy/AdMobConsentManager.h"
#include "sdk/core/privacy/InAppWebPresenter.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"
#include "sdk/core/settings/Settings.h"

namespace quendel {

bool PrivacyPolicyModuleInstaller::IsModuleNeedToBeInstalled() {
    const CoreSettings* core = GetCoreSettings();
    // Besides the enabling flag, the module needs its own settings to be bound.
    return core && core->_isPrivacyPolicyEnabled && ServiceLocator().Resolve<PrivacyPolicySettings>();
}

void PrivacyPolicyModuleInstaller::InstallModule() {
    ServiceLocator().Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>(true);
}

pr::Task<void> PrivacyPolicyModuleInstaller::Initialize() {
    // Without a service the module waits one frame and still reports itself initialized, so
    // nothing waits for it forever.
    if (IPrivacyPolicyService* service = ServiceLocator().Resolve<IPrivacyPolicyService>())
        co_await service->InitializeGDPR();
    else
        co_await pr::NextFrame();
    SetIsInitialized(true);
}

bool PrivacyPolicyModuleInstaller::IsWaitingForPlayer() const {
    // The service is read through the root's container: this installer's own may not be set yet.
    auto* service =
        dynamic_cast<PrivacyPolicyService*>(Quendel::GetServiceLocator().Resolve<IPrivacyPolicyService>());
    return service && service->IsWaitingForPlayer();
}

void AttModuleInstaller::InstallModule() {
    ServiceLocator().Bind<IAttService>().AsSingleton<AttService>(true);
}

pr::Task<void> AttModuleInstaller::Initialize() {
    if (IAttService* service = ServiceLocator().Resolve<IAttService>())
        co_await service->RequestAttAuthorization();
    SetIsInitialized(true);
}

pr::Task<void> AttService::RequestAttAuthorization() { co_return; }

bool WebPresenterModuleInstaller::IsModuleNeedToBeInstalled() {
    const CoreSettings* core = GetCoreSettings();
    return core && core->_useInAppWebPresenter;
}

void WebPresenterModuleInstaller::InstallModule() {
    Quendel* root = Quendel::Instance();
    // Without a root there is no object to carry the presenter, so nothing is bound.
    if (!root) return;
    auto& presenter = root->GetGameObject().AddComponent<InAppWebPresenter>();
    // The locator gets a pointer to the component that was added to the root's object.
    ServiceLocator().Bind<IWebPresenter>().FromInstance(&presenter);
}

pr::Task<void> WebPresenterModuleInstaller::Initialize() {
    SetIsInitialized(true);
    co_return;
}

void PrivacyPolicyModuleConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<PrivacyPolicyModuleInstaller>());
}

void WebPresenterConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<WebPresenterModuleInstaller>());
}

void AttModuleConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<AttModuleInstaller>());
}

void AdMobConfiguration::Configure() {
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    // Settings are read when this hook runs, so they must be bound before it; otherwise no consent
    // manager is bound here.
    const PrivacyPolicySettings* privacy = locator.Resolve<PrivacyPolicySettings>();
    if (privacy && privacy->_useAdMobConsentForn)
        locator.Bind<IConsentManager>().AsSingleton<AdMobConsentManager>(true);
}

} // namespace quendel
