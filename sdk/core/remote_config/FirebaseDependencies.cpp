/*
 * Asks the outside client once per run whether the analytics dependencies are usable and turns the
 * answer into one outcome. Check can end at once (switched off or no client), through the client's
 * callback, or through BoundCheck when time runs out. These paths meet in Decide, where the first
 * outcome wins and raises one of the two events. The run number ties callbacks and timers to the
 * run that started them, so leftovers from before a Reset are ignored.
 */
#include "sdk/core/remote_config/FirebaseDependencies.h"

#include "platform/clients/analytics_dependencies/AnalyticsDependencyClient.h"
#include "platform/clients/common/ClientHub.h"
#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

namespace {
struct State {
    bool started = false;
    bool decided = false;
    uint64_t run = 0;
    FirebaseDependencies::Outcome outcome = FirebaseDependencies::Outcome::Off;
};
State& Current() {
    static State state;
    return state;
}

void Decide(FirebaseDependencies::Outcome outcome) {
    State& state = Current();
    // Later outcomes are dropped: an Available that arrives after NoAnswer changes nothing and
    // raises no event.
    if (state.decided) return;
    // Stored before the events are raised, so a handler that asks Decided already gets the
    // outcome.
    state.decided = true;
    state.outcome = outcome;
    if (outcome == FirebaseDependencies::Outcome::Available)
        FirebaseDependencies::OnFirebaseDependenciesReady().Invoke();
    else
        FirebaseDependencies::OnFirebaseDependenciesUnavailable().Invoke(outcome);
}

pr::Task<void> BoundCheck(uint64_t run) {
    co_await pr::DelayRealtime(FirebaseDependencies::CheckBoundSeconds);
    // By now a Reset may have begun another run, or the client may have answered; in both cases
    // the timer has nothing to report.
    if (Current().run != run || Current().decided) co_return;
    Quendel::Logger().LogError(fmt::format("The analytics dependency check did not answer within {} s",
                                           FirebaseDependencies::CheckBoundSeconds));
    Decide(FirebaseDependencies::Outcome::NoAnswer);
}
} // namespace

SdkEvent<>& FirebaseDependencies::OnFirebaseDependenciesReady() {
    static SdkEvent<> event{"OnFirebaseDependenciesReady handler"};
    return event;
}

SdkEvent<FirebaseDependencies::Outcome>& FirebaseDependencies::OnFirebaseDependenciesUnavailable() {
    static SdkEvent<Outcome> event{"OnFirebaseDependenciesUnavailable handler"};
    return event;
}

void FirebaseDependencies::Check(bool enabled) {
    State& state = Current();
    // A second call is ignored until Reset, even with a different `enabled`.
    if (state.started) return;
    state.started = true;
    if (!enabled) {
        Decide(Outcome::Off);
        return;
    }
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    if (!clients) {
        Decide(Outcome::Unavailable);
        return;
    }
    // Copied now so that the callback can compare it later: if run 0 asks and Reset moves on to
    // run 1, the answer carrying 0 is dropped.
    const uint64_t run = state.run;
    clients->AnalyticsDependencies().CheckAndFixDependenciesAsync(
        [run](pr::clients::DependencyStatus status) {
            if (Current().run != run) return;
            if (status == pr::clients::DependencyStatus::Available) {
                Decide(Outcome::Available);
                return;
            }
            Quendel::Logger().LogError(fmt::format("Could not resolve all Firebase dependencies: {}",
                                                   pr::clients::DependencyStatusName(status)));
            Decide(Outcome::Unavailable);
        });
    // The bound needs a scheduler to run on; without one only the client's answer decides. If the
    // client has already answered, the timer ends without effect.
    if (pr::TaskScheduler::TryCurrent()) pr::Forget(BoundCheck(run));
}

std::optional<FirebaseDependencies::Outcome> FirebaseDependencies::Decided() {
    const State& state = Current();
    return state.decided ? std::optional<Outcome>(state.outcome) : std::nullopt;
}

void FirebaseDependencies::Reset() {
    State& state = Current();
    // The counter goes up while the rest returns to its defaults; setting it back to 0 would let
    // old callbacks pass as current.
    state = State{false, false, state.run + 1, Outcome::Off};
    OnFirebaseDependenciesReady().Clear();
    OnFirebaseDependenciesUnavailable().Clear();
}

} // namespace quendel
