/*
 * Writes each call to the client's journal; nothing is scheduled through the hub, so there is no
 * answer to wait for.
 */
#include "platform/clients/audience_network/AudienceNetworkClient.h"

#include "platform/clients/common/ClientHub.h"

namespace pr::clients {

AudienceNetworkClient::AudienceNetworkClient(ClientHub& hub) : _journal(hub.MakeJournal(kName)) {}

AudienceNetworkClient::~AudienceNetworkClient() = default;

void AudienceNetworkClient::Initialize() {
    // The flag turns true within the call itself, so IsInitialized holds as soon as Initialize
    // returns.
    _journal->Write("initialize");
    _initialized = true;
}

void AudienceNetworkClient::SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                                     int state) {
    _journal->Write("setDataProcessingOptions",
                    {{"options", options}, {"country", country}, {"state", state}});
}

} // namespace pr::clients
