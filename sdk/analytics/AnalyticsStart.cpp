/*
 * Puts the analytics configuration calls into the SDK's start hooks and clears the static state
 * when a run ends. Register only queues the calls; the hooks run them later, at the stage each was
 * added for.
 */
#include "sdk/analytics/AnalyticsStart.h"

#include "platform/loop/Engine.h"
#include "sdk/analytics/common/CommonEvents.h"
#include "sdk/analytics/manager/AnalyticsModuleInstaller.h"
#include "sdk/analytics/ostrel/OstrelAnalytics.h"
#include "sdk/analytics/ostrel/OstrelAnalyticsInstaller.h"
#include "sdk/analytics/providers/appmetrica/AppMetricaInstaller.h"
#include "sdk/analytics/providers/appsflyer/AppsFlyerInstaller.h"
#include "sdk/analytics/providers/facebook/FacebookInstaller.h"
#include "sdk/analytics/providers/firebase/FirebaseInstaller.h"
#include "sdk/analytics/providers/game_analytics/GameAnalyticsInstaller.h"
#include "sdk/core/StartHooks.h"

namespace quendel {

void AnalyticsStart::Register(pr::Engine& engine) {
    // Done directly and not through a hook, so the template is already registered when the queued
    // configuration calls run.
    GameAnalyticsService::RegisterTemplate(engine.Scenes().Templates());
    using When = StartHooks::When;
    // The module's own configuration is the only one queued before the first scene; the provider
    // configurations below wait until after it, so they can count on the module's having run.
    StartHooks::Add(When::BeforeFirstScene, "AnalyticsModuleConfiguration.Configure",
                    [] { AnalyticsModuleConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "OstrelAnalyticsConfiguration.Configure",
                    [] { OstrelAnalyticsConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "AppMetricaAnalyticsConfiguration.Configure",
                    [] { AppMetricaAnalyticsConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "AppsFlyerAnalyticsConfiguration.Configure",
                    [] { AppsFlyerAnalyticsConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "FirebaseAnalyticsConfiguration.Configure",
                    [] { FirebaseAnalyticsConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "FacebookAnalyticsConfiguration.Configure",
                    [] { FacebookAnalyticsConfiguration::Configure(); });
    StartHooks::Add(When::AfterFirstScene, "GameAnalyticsConfiguration.Configure",
                    [] { GameAnalyticsConfiguration::Configure(); });
}

// Statics outlive a run within the same process, so without these resets the next run would begin
// with the services and instances of the previous one.
void AnalyticsStart::EndRun() {
    CommonEvents::Reset();
    OstrelAnalytics::Reset();
}

} // namespace quendel
