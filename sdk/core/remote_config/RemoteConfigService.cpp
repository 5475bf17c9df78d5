/*
 * Drives the remote configuration through a chain of asynchronous steps: dependency check, local
 * defaults, fetch, activation, with each callback starting the next. The chain keeps its place in
 * one shared State, where a run number separates work from before and after a Reset and a step
 * number ties an answer or a time bound to the step that asked for it. BeforeSceneLoaded starts
 * the chain and needs the settings to be available. The value getters stand apart from the chain:
 * they ask the client directly and return empty or zero values when there is none.
 */
#include "sdk/core/remote_config/RemoteConfigService.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/BuildFlags.h"
#include "platform/loop/Engine.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/remote_config/RemoteConfigDefaults.h"
#include "sdk/core/settings/Settings.h"

#include <date/date.h>
#include <fmt/format.h>

#include <cstdlib>

namespace quendel {

using pr::clients::RemoteConfigClient;

namespace {
// Shared by every step of the chain. Callbacks hold copies of the two numbers and compare them
// with the current ones, so changing a number is enough to disown a pending callback.
struct State {
    pr::ScopedConnection readyConnection;
    pr::ScopedConnection unavailableConnection;
    uint64_t run = 0;
    // Each step's number: a step that ends after its bound belongs to no step.
    uint64_t step = 0;
};
State& Current() {
    static State state;
    return state;
}
// Looked up anew on each call and null when there is no client hub, so callers test the result
// before use.
RemoteConfigClient* Client() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return clients ? &clients->RemoteConfig() : nullptr;
}
void LogInfo(const std::string& text) { Quendel::Logger().LogInfo(text); }
void LogError(const std::string& text) { Quendel::Logger().LogError(text); }

/// Ends a step that did not answer in time with `onBound`.
pr::Task<void> BoundStep(uint64_t step, std::function<void()> onBound) {
    // The wait cannot be cancelled here; it runs its full 30 seconds and then the step number
    // decides whether it still matters.
    co_await pr::DelayRealtime(RemoteConfigService::TaskBoundSeconds);
    if (Current().step == step) onBound();
}
// Starting a step makes the previous number stale, so only one step is under way at a time. If
// step is 4, the new step is 5 and a bound or answer holding 4 no longer matches.
uint64_t StartStep(std::function<void()> onBound) {
    const uint64_t step = ++Current().step;
    // Without a current scheduler there is nothing to run the wait on, so the step has no time
    // bound and depends on its callback alone.
    if (pr::TaskScheduler::TryCurrent()) pr::Forget(BoundStep(step, std::move(onBound)));
    return step;
}
/// True when `step` is still the step under way; ends it.
bool FinishStep(uint64_t step) {
    if (Current().step != step) return false;
    // Moving the number on makes the pending bound miss: a step 5 that has answered leaves 6
    // behind, and BoundStep(5) then does nothing. A second answer for 5 is turned away in the same
    // way.
    ++Current().step;
    return true;
}

} // namespace

// The offset is counted in minutes. An offset of 330 gives "+05:30" and one of -90 gives "-01:30".
std::string RemoteConfigService::FetchTimeText(int64_t unixSeconds, const pr::Calendar& calendar) {
    const pr::DateTime local = calendar.ToLocal(pr::UtcTime(std::chrono::seconds(unixSeconds)));
    const auto offset = local.Offset().count();
    // Cut to whole seconds, because %T would otherwise print fractional digits for a finer time
    // type.
    const auto reading = date::floor<std::chrono::seconds>(local.Local());
    // The sign is written apart from the digits: for -30 the hour part is 0 and would lose the
    // minus, while the absolute values give "-00:30".
    return date::format("%F %T ", reading) +
           fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

// Built on first use, so handlers can be added before the chain has started.
SdkEvent<>& RemoteConfigService::OnDefaultConfigSet() {
    static SdkEvent<> event{"RemoteConfigService.OnDefaultConfigSet handler"};
    return event;
}
SdkEvent<>& RemoteConfigService::OnInitialized() {
    static SdkEvent<> event{"RemoteConfigService.OnInitialized handler"};
    return event;
}

// False stands both for a false value and for having no client; the other getters blur the two
// cases in the same way with 0 or an empty result.
bool RemoteConfigService::GetBool(const std::string& key) {
    RemoteConfigClient* client = Client();
    return client && client->GetValue(key).BooleanValue();
}
double RemoteConfigService::GetDouble(const std::string& key) {
    RemoteConfigClient* client = Client();
    return client ? client->GetValue(key).DoubleValue() : 0;
}
int64_t RemoteConfigService::GetLong(const std::string& key) {
    RemoteConfigClient* client = Client();
    return client ? client->GetValue(key).LongValue() : 0;
}
std::string RemoteConfigService::GetString(const std::string& key) {
    RemoteConfigClient* client = Client();
    return client ? client->GetValue(key).StringValue() : "";
}
std::vector<uint8_t> RemoteConfigService::GetBytes(const std::string& key) {
    RemoteConfigClient* client = Client();
    return client ? client->GetValue(key).ByteArrayValue() : std::vector<uint8_t>{};
}
std::map<std::string, pr::clients::RemoteConfigValue> RemoteConfigService::GetAllValues() {
    RemoteConfigClient* client = Client();
    return client ? client->AllValues() : std::map<std::string, pr::clients::RemoteConfigValue>{};
}
pr::clients::FetchInfo RemoteConfigService::Info() {
    RemoteConfigClient* client = Client();
    return client ? client->Info() : pr::clients::FetchInfo{};
}

// The release value converts from 12 hours to 43200 seconds.
std::chrono::seconds RemoteConfigService::CacheExpiration() {
    return pr::BuildFlags::IsDebugBuild() ? std::chrono::seconds(0)
                                          : std::chrono::seconds(ReleaseCacheExpiration);
}

void RemoteConfigService::BeforeSceneLoaded() {
    State& state = Current();
    // Both handlers are connected before Check is called, so an outcome raised during that call
    // still reaches them.
    state.readyConnection = FirebaseDependencies::OnFirebaseDependenciesReady().Add([] { OnDependencies(); });
    state.unavailableConnection = FirebaseDependencies::OnFirebaseDependenciesUnavailable().Add(
        [](FirebaseDependencies::Outcome outcome) { OnDependenciesUnavailable(outcome); });
    const Settings& settings = Quendel::GetSettings();
    // All three switches must be on. The module test is a flag test: _activeModules of 5 contains
    // the remote configuration flag 4, while 3 does not.
    const bool firebase = settings._coreSettings._isAnalyticsEnabled &&
                          settings._analyticsSettings._isFirebaseEnabled &&
                          settings._firebaseSettings.IsModuleActive(FirebaseRemoteConfig);
    FirebaseDependencies::Check(firebase);
}

void RemoteConfigService::OnDependencies() {
    // Either outcome drops both connections, so the chain is entered once for each
    // BeforeSceneLoaded even if another outcome is raised later.
    Current().readyConnection.Disconnect();
    Current().unavailableConnection.Disconnect();
    Initialize(RemoteConfigDefaults::Instance().GetDefaults());
}

void RemoteConfigService::OnDependenciesUnavailable(FirebaseDependencies::Outcome outcome) {
    Current().readyConnection.Disconnect();
    Current().unavailableConnection.Disconnect();
    // The game waits for the defaults: they are applied without a fetch instead of never.
    LogInfo(std::string(RemoteConfigLabel) +
            (outcome == FirebaseDependencies::Outcome::Off ? "Remote configuration is off"
                                                           : "Firebase is not available") +
            "; the local defaults are used");
    SetDefaults(RemoteConfigDefaults::Instance().GetDefaults(), false);
}

void RemoteConfigService::Initialize(const std::map<std::string, std::string>& defaults) {
    LogInfo("Initialize Firebase RemoteConfig");
    SetDefaults(defaults, true);
}

// Announcing can be reached from three places: at once without a client, from the client's
// callback, or from the time bound. The fetch hangs on the announcement, so handlers of
// OnDefaultConfigSet run before FetchConfig is called.
void RemoteConfigService::SetDefaults(const std::map<std::string, std::string>& defaults, bool thenFetch) {
    auto announce = [thenFetch] {
        LogInfo(std::string(RemoteConfigLabel) + "Defaults are setted");
        OnDefaultConfigSet().Invoke();
        if (thenFetch) FetchConfig();
    };
    RemoteConfigClient* client = Client();
    // Listeners are told even without a client, so a game waiting for the defaults goes on. A
    // requested fetch then ends at the client test in FetchConfig.
    if (!client) {
        announce();
        return;
    }
    // The step is started before the client is called, so a callback that arrives during the call
    // already finds its number current.
    const uint64_t step = StartStep(announce);
    const uint64_t run = Current().run;
    // The client's result flag is ignored: the announcement follows whether or not the defaults
    // were accepted.
    client->SetDefaultsAsync(defaults, [step, run, announce](bool) {
        if (Current().run == run && FinishStep(step)) announce();
    });
}

void RemoteConfigService::FetchConfig() {
    RemoteConfigClient* client = Client();
    if (!client) return;
    const uint64_t step =
        StartStep([] { LogError(std::string(RemoteConfigLabel) + "Fetching is not completed."); });
    const uint64_t run = Current().run;
    client->FetchAsync(CacheExpiration(), [step, run](bool completed) {
        // The run is compared first, so a callback from before a Reset cannot end a step of the
        // present run.
        if (Current().run != run || !FinishStep(step)) return;
        if (!completed) {
            LogError(std::string(RemoteConfigLabel) + "Fetching is not completed.");
            return;
        }
        // A completed task only says that the call ended; whether values arrived is read from the
        // fetch status.
        const pr::clients::FetchInfo info = Info();
        if (info.LastFetchStatus == pr::clients::LastFetchStatus::Success) {
            LogInfo(std::string(RemoteConfigLabel) + "Fetching is completed");
            // The fetch step is already finished here, which leaves ActivateFetch free to start
            // its own.
            ActivateFetch();
            return;
        }
        LogError(std::string(RemoteConfigLabel) +
                 fmt::format("Fetching failed ({}) reason: {}",
                             pr::clients::LastFetchStatusName(info.LastFetchStatus),
                             pr::clients::FetchFailureReasonName(info.LastFetchFailureReason)));
    });
}

void RemoteConfigService::ActivateFetch() {
    RemoteConfigClient* client = Client();
    if (!client) return;
    const uint64_t step = StartStep([] {
        LogError(std::string(RemoteConfigLabel) +
                 "Activation did not end; the fetched values are not in use");
    });
    const uint64_t run = Current().run;
    // Only the first flag decides success; the second is left unnamed and has no effect.
    client->ActivateAsync([step, run](bool completed, bool) {
        if (Current().run != run || !FinishStep(step)) return;
        // A faulted activation leaves the defaults in force: it is no "ready".
        if (!completed) {
            LogError(std::string(RemoteConfigLabel) + "Activation failed; the fetched values are not in use");
            return;
        }
        // The zone name is read when the activation ends, so the logged time follows the device's
        // zone at that moment.
        const pr::Calendar device(pr::Engine::Current().Clock(), pr::Calendar::DefaultZoneName());
        LogInfo(std::string(RemoteConfigLabel) +
                fmt::format("Remote data loaded and ready for use. Last fetch time {}.",
                            FetchTimeText(Info().FetchTime, device)));
        // Handlers run before the values are logged, so a long or slow handler delays that log
        // entry.
        if (!OnInitialized().IsEmpty()) OnInitialized().Invoke();
        LogAllValues();
    });
}

// Builds one text and logs it in a single call, so the list stays together. With no values only
// the heading is logged.
void RemoteConfigService::LogAllValues() {
    std::string text = std::string(RemoteConfigLabel) + "Current values:\n";
    for (const auto& [key, value] : GetAllValues())
        text += key + ": " + value.StringValue() + "\n";
    LogInfo(text);
}

void RemoteConfigService::Reset() {
    State& state = Current();
    // The numbers go on from their old values instead of returning to 0; otherwise a callback
    // still pending from before the reset could match a new run and step. The empty connections
    // replace the old ones.
    state = State{{}, {}, state.run + 1, state.step + 1};
    OnDefaultConfigSet().Clear();
    OnInitialized().Clear();
}

} // namespace quendel
