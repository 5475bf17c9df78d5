/*
 * Journals each call as it arrives and, for initialisation alone, takes an outcome from the
 * scenario and lets the hub deliver it after a delay. The flag behind IsInitialized() changes only
 * in that delivery; the other calls neither read it nor wait for it.
 */
#include "platform/clients/facebook/FacebookClient.h"

#include "platform/clients/common/ClientHub.h"

namespace pr::clients {

FacebookClient::FacebookClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}
FacebookClient::~FacebookClient() = default;

void FacebookClient::Init(std::function<void()> onInitComplete) {
    _journal->Write("init");
    const Outcome outcome = _hub.GetScenario().OutcomeOf(kName, "init", Outcome::Succeed(0.05));
    // An outcome that never answers leaves the flag as it was and the callback uncalled.
    if (!outcome.Answers()) return;
    const bool initialized = outcome.Succeeds();
    _hub.Answer(outcome.delaySeconds, [this, initialized, onInitComplete = std::move(onInitComplete)] {
        // The flag is set first, so a callback that asks IsInitialized() sees this result. The
        // callback runs after a failure too.
        _isInitialized = initialized;
        if (onInitComplete) onInitComplete();
    });
}

void FacebookClient::SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                              int state) {
    _journal->Write("setDataProcessingOptions",
                    {{"options", options}, {"country", country}, {"state", state}});
}

void FacebookClient::SetAdvertiserTrackingEnabled(bool enabled) {
    _journal->Write("setAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void FacebookClient::SetAdvertiserIdCollectionEnabled(bool enabled) {
    _journal->Write("setAdvertiserIDCollectionEnabled", {{"enabled", enabled}});
}

void FacebookClient::ActivateApp() { _journal->Write("activateApp"); }

} // namespace pr::clients
