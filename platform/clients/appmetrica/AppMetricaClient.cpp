/*
 * Turns each analytics call into one journal entry and keeps no state between calls, so activation
 * is not required before events are reported.
 */
#include "platform/clients/appmetrica/AppMetricaClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/common/Journal.h"

namespace pr::clients {

AppMetricaClient::AppMetricaClient(ClientHub& hub) : _journal(hub.MakeJournal(kName)) {}
// Defined here because deleting the journal through unique_ptr needs the complete Journal type,
// which the header only declares.
AppMetricaClient::~AppMetricaClient() = default;

void AppMetricaClient::Activate(const std::string& apiKey, bool logs) {
    _journal->Write("activate", {{"apiKey", apiKey}, {"logs", logs}});
}

void AppMetricaClient::ReportEvent(const std::string& name) {
    _journal->Write("reportEvent", {{"name", name}});
}

void AppMetricaClient::ReportEvent(const std::string& name, const std::string& json) {
    _journal->Write("reportEvent", {{"name", name}}, "properties", json);
}

void AppMetricaClient::SendEventsBuffer() { _journal->Write("sendEventsBuffer"); }

} // namespace pr::clients
