/*
 * Takes the starting network state from the scenario and journals it; later changes go through one
 * setter that updates the state, journals it and then announces it.
 */
#include "platform/clients/reachability/ReachabilityClient.h"

#include "platform/clients/common/ClientHub.h"

namespace pr::clients {

ReachabilityClient::ReachabilityClient(ClientHub& hub) : _journal(hub.MakeJournal(kName)) {
    const Scenario& scenario = hub.GetScenario();
    _online = scenario.Flag(kName, "online", true);
    _journal->Write("start", {{"online", _online}});
    const double onlineAfter = scenario.Number(kName, "onlineAfterSeconds", -1.0);
    // The default of -1 schedules nothing, while 0 still goes through the hub.
    if (!_online && onlineAfter >= 0) hub.Answer(onlineAfter, [this] { SetOnline(true); });
}

ReachabilityClient::~ReachabilityClient() = default;

void ReachabilityClient::SetOnline(bool online) {
    if (online == _online) return;
    _online = online;
    _journal->Write("changed", {{"online", online}});
    _onChanged.Emit(online);
}

} // namespace pr::clients
