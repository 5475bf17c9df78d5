/*
 * Runs a scripted banner and rewarded video request through the public facade and logs what comes
 * back. StartIfScripted reads the scenario and hands the Run coroutine to the SDK's runner. Run
 * subscribes to the facade before it asks for an ad, so events raised during a request are logged
 * too. The subscriptions outlive the coroutine and stay until Reset.
 */
#include "sdk/ads/AdvertisingTestHook.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/loop/Time.h"
#include "platform/tasks/Waits.h"
#include "sdk/ads/AdNames.h"
#include "sdk/ads/QuendelAdvertising.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/utilities/CoroutineRunner.h"

#include <vector>

namespace quendel::AdvertisingTestHook {

namespace {
// A function-local static, created at first use, so the connections do not end when Run returns.
std::vector<pr::ScopedConnection>& Connections() {
    static std::vector<pr::ScopedConnection> connections;
    return connections;
}

void Say(const std::string& text) { Quendel::Logger().LogInfo("Ad test hook: " + text); }

AdActionCallback Answer(std::string what) {
    return
        [what](AdActionResultType result) { Say(what + " answered " + AdActionResultTypeToString(result)); };
}

void ListenToTheFacade() {
    // The inner lambda keeps only the pointer, so the event name must be a string literal or live
    // just as long.
    auto named = [](const char* event) {
        return [event](AdType type) { Say(std::string(event) + "(" + AdTypeToString(type) + ")"); };
    };
    Connections().emplace_back(QuendelAdvertising::OnAdLoaded().Add(named("OnAdLoaded")));
    Connections().emplace_back(QuendelAdvertising::OnAdOpened().Add(named("OnAdOpened")));
    Connections().emplace_back(QuendelAdvertising::OnAdClosed().Add(named("OnAdClosed")));
    Connections().emplace_back(QuendelAdvertising::OnAdShowFailed().Add(named("OnAdShowFailed")));
    Connections().emplace_back(
        QuendelAdvertising::OnRewardedVideoAdRewarded().Add([] { Say("OnRewardedVideoAdRewarded"); }));
}

// The strings are taken by value because the coroutine suspends and would outlive references to
// the caller's temporaries.
pr::Task<void> Run(std::string bannerPlacement, std::string rewardedPlacement, double afterSeconds) {
    ListenToTheFacade();
    if (!bannerPlacement.empty()) {
        Say("asks for a banner (placement " + bannerPlacement + ")");
        QuendelAdvertising::DisplayBanner(bannerPlacement, Answer("the banner"));
    }
    if (rewardedPlacement.empty()) co_return;
    co_await pr::DelayRealtime(afterSeconds);
    // The bound starts after the initial delay: with a delay of 1 second and the bound of 60, the
    // hook gives up about 61 seconds after the banner request.
    const double until = pr::Time::RealtimeSinceStartup() + ReadyBoundSeconds;
    std::function<bool()> ready = [rewardedPlacement, until] {
        return QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, rewardedPlacement) ||
               pr::Time::RealtimeSinceStartup() >= until;
    };
    co_await pr::WaitUntil(ready);
    // The wait ends on a ready video or on the deadline, so availability is asked again to tell
    // which it was.
    if (!QuendelAdvertising::IsAdAvailable(AdType::RewardedVideo, rewardedPlacement)) {
        Quendel::Logger().LogError("Ad test hook: no rewarded video was ready within the bound");
        co_return;
    }
    Say("asks for a rewarded video (placement " + rewardedPlacement + ")");
    QuendelAdvertising::ShowRewardVideo(rewardedPlacement, Answer("the rewarded video"));
}
} // namespace

void StartIfScripted() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    ICoroutineRunner* runner = Quendel::ServiceLocator().Resolve<ICoroutineRunner>();
    // Without clients, a runner or the scenario section, nothing is subscribed or requested.
    if (!clients || !runner || clients->GetScenario().Section(Section).is_null()) return;
    const pr::clients::Scenario& scenario = clients->GetScenario();
    runner->Run(Run(scenario.Text(Section, "bannerPlacement"), scenario.Text(Section, "rewardedPlacement"),
                    scenario.Number(Section, "afterSeconds", 1.0)));
}

void Reset() { Connections().clear(); }

} // namespace quendel::AdvertisingTestHook
