/*
 * Turns each call into one journal line and keeps no other state between calls.
 */
#include "platform/clients/firebase_analytics/FirebaseAnalyticsClient.h"

#include "platform/clients/common/ClientHub.h"

namespace pr::clients {

FirebaseAnalyticsClient::FirebaseAnalyticsClient(ClientHub& hub) : _journal(hub.MakeJournal(kName)) {}
FirebaseAnalyticsClient::~FirebaseAnalyticsClient() = default;

void FirebaseAnalyticsClient::SetLogLevel(const std::string& level) {
    _journal->Write("setLogLevel", {{"level", level}});
}

void FirebaseAnalyticsClient::LogEvent(const std::string& name, const nlohmann::json& parameters) {
    nlohmann::json arguments{{"name", name}};
    // Null counts as empty too, as does {}. The key is then left out instead of being written with
    // no content.
    if (!parameters.empty()) arguments["parameters"] = parameters;
    _journal->Write("logEvent", std::move(arguments));
}

} // namespace pr::clients
