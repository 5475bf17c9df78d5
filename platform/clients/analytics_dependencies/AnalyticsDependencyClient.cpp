/*
 * Answers a dependency check from the scenario instead of examining the device. The check is
 * journalled first, then its outcome picks a status, which the hub hands to the callback after the
 * outcome's delay.
 */
#include "platform/clients/analytics_dependencies/AnalyticsDependencyClient.h"

#include "platform/clients/common/ClientHub.h"

namespace pr::clients {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

AnalyticsDependencyClient::AnalyticsDependencyClient(ClientHub& hub)
    : _hub(hub), _journal(hub.MakeJournal(kName)) {}
AnalyticsDependencyClient::~AnalyticsDependencyClient() = default;

void AnalyticsDependencyClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    _journal->Write("checkAndFixDependencies");
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "check", Outcome::Succeed(0.1));
    // An outcome that never answers drops onDone, so the caller gets no call at all, not even a
    // failure.
    if (!outcome.Answers()) return;
    const DependencyStatus status =
        outcome.Succeeds() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    // The status is settled before the wait and captured by value together with the callback.
    _hub.Answer(outcome.delaySeconds, [onDone, status] { onDone(status); });
}

} // namespace pr::clients
