/*
 * Arranges the SDK's set-up around the making of its root. Register records the hooks under two
 * phases, CreateRoot runs one phase on each side of the root's creation, and EndRun clears the
 * hooks and the modules' static state. A new run therefore has to begin with Register again.
 */
#include "sdk/core/SdkStart.h"

#include "platform/loop/Engine.h"
#include "sdk/ads/AdvertisingModuleInstaller.h"
#include "sdk/ads/AdvertisingTestHook.h"
#include "sdk/ads/QuendelAdvertising.h"
#include "sdk/ads/mediation/AppLovinInstaller.h"
#include "sdk/ads/mediation/FacebookAdsAdapter.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/StartHooks.h"
#include "sdk/core/debug/QuendelDebugPanel.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"
#include "sdk/core/privacy/PrivacyPolicyModuleInstaller.h"
#include "sdk/core/privacy/PrivacyWindowLayout.h"
#include "sdk/core/privacy/QuendelPrivacyPolicy.h"
#include "sdk/core/remote_config/FirebaseDependencies.h"
#include "sdk/core/remote_config/RemoteConfigDefaults.h"
#include "sdk/core/remote_config/RemoteConfigService.h"

namespace quendel {

// Apart from the window templates nothing is set up yet. The hooks capture nothing, so they do not
// tie themselves to `engine`.
void SdkStart::Register(pr::Engine& engine) {
    PrivacyWindowLayout::Register(engine.Scenes().Templates());
    using When = StartHooks::When;
    StartHooks::Add(When::BeforeFirstScene, "QuendelPrivacyPolicy.Setup",
                    [] { QuendelPrivacyPolicy::Setup(); });
    StartHooks::Add(When::BeforeFirstScene, "RemoteConfigService.BeforeSceneLoaded",
                    [] { RemoteConfigService::BeforeSceneLoaded(); });
    StartHooks::Add(When::BeforeFirstScene, "AdMobConfiguration.Configure",
                    [] { AdMobConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "WebPresenterConfiguration.Configure",
                    [] { WebPresenterConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "PrivacyPolicyModuleConfiguration.Configure",
                    [] { PrivacyPolicyModuleConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "AdvertisingModuleConfiguration.Configure",
                    [] { AdvertisingModuleConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "AppLovinAdvertisingConfiguration.Configure",
                    [] { AppLovinAdvertisingConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "FacebookAdsAdapterConfiguration.Configure",
                    [] { FacebookAdsAdapterConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "DebugConfiguration.Configure",
                    [] { DebugConfiguration::Configure(); });
}

void SdkStart::CreateRoot() {
    StartHooks::Run(StartHooks::When::BeforeFirstScene);
    // The root binds its core components during this call, but its start-up routine waits for the
    // first frame. The second phase can thus still configure modules before the installers are
    // processed.
    Quendel::CreateRoot();
    StartHooks::Run(StartHooks::When::AfterFirstScene);
}

void SdkStart::EndRun() {
    // Without a new Register, a later CreateRoot would find no hooks to run.
    StartHooks::Clear();
    QuendelPrivacyPolicy::Reset();
    RemoteConfigService::Reset();
    FirebaseDependencies::Reset();
    SingletonAsset<RemoteConfigDefaults>::Reset();
    PrivacyPolicyController::ClearRunAcceptance();
    QuendelDebugPanel::EndRun();
    AdvertisingTestHook::Reset();
    QuendelAdvertising::Reset();
    // Comes last because it drops the container and settings. GetServiceLocator makes a container
    // on demand, so a reset placed after this that asked for it would leave a fresh one behind for
    // the next run.
    Quendel::Reset();
}

} // namespace quendel
