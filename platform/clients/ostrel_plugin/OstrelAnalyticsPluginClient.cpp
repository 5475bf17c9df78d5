/*
 * Builds a JSON object for each call, starting with the instance, adds the call's own values and
 * hands it to the journal. JSON text from the caller is passed to the journal as a separate
 * argument under its own key, and is not parsed here. No setting is stored or read back, so no
 * call changes how a later one behaves.
 */
#include "platform/clients/ostrel_plugin/OstrelAnalyticsPluginClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/common/Journal.h"

namespace pr::clients {

namespace {
// Common start of every line. An instance "main" gives {"instance": "main"}; an empty optional
// gives {"instance": null}, so the key is there in both cases and the default instance differs
// from one named with an empty string.
nlohmann::json Arguments(const OstrelAnalyticsPluginClient::Instance& instance) {
    nlohmann::json arguments = nlohmann::json::object();
    arguments["instance"] = instance ? nlohmann::json(*instance) : nlohmann::json();
    return arguments;
}
} // namespace

OstrelAnalyticsPluginClient::OstrelAnalyticsPluginClient(ClientHub& hub) : _journal(hub.MakeJournal(kName)) {}
OstrelAnalyticsPluginClient::~OstrelAnalyticsPluginClient() = default;

void OstrelAnalyticsPluginClient::Init(const Instance& instance, const std::string& apiKey,
                                       const std::string& trackingId) {
    nlohmann::json arguments = Arguments(instance);
    arguments["apiKey"] = apiKey;
    // The tracking id is the attribution client's id of this install: a user id.
    arguments["trackingUserId"] = Journal::Masked(trackingId);
    _journal->Write("init", std::move(arguments));
}

void OstrelAnalyticsPluginClient::EnableForegroundTracking(const Instance& instance) {
    _journal->Write("enableForegroundTracking", Arguments(instance));
}

// Only recorded: the debug switch does not change what later calls write.
void OstrelAnalyticsPluginClient::SetDebug(const Instance& instance, bool isDebug) {
    nlohmann::json arguments = Arguments(instance);
    arguments["isDebug"] = isDebug;
    _journal->Write("setDebug", std::move(arguments));
}

// The options text stays out of the arguments object and is named by the key "options", where the
// event methods use "properties".
void OstrelAnalyticsPluginClient::SetTrackingOptions(const Instance& instance, const std::string& json) {
    nlohmann::json arguments = Arguments(instance);
    _journal->Write("setTrackingOptions", std::move(arguments), "options", json);
}

// Without properties the line gets no "properties" entry from here, which tells it apart from the
// overloads that take JSON text.
void OstrelAnalyticsPluginClient::LogEvent(const Instance& instance, const std::string& evt) {
    nlohmann::json arguments = Arguments(instance);
    arguments["event"] = evt;
    _journal->Write("logEvent", std::move(arguments));
}

void OstrelAnalyticsPluginClient::LogEvent(const Instance& instance, const std::string& evt,
                                           const std::string& json) {
    nlohmann::json arguments = Arguments(instance);
    arguments["event"] = evt;
    _journal->Write("logEvent", std::move(arguments), "properties", json);
}

// Writes "outOfSession" for false as well as true. The shorter overloads leave the key out, so the
// journal shows whether the caller gave the choice. All three share the call name "logEvent", and
// a reader has to tell them apart by their keys.
void OstrelAnalyticsPluginClient::LogEvent(const Instance& instance, const std::string& evt,
                                           const std::string& json, bool outOfSession) {
    nlohmann::json arguments = Arguments(instance);
    arguments["event"] = evt;
    arguments["outOfSession"] = outOfSession;
    _journal->Write("logEvent", std::move(arguments), "properties", json);
}

// The event name is written under "event", as in LogEvent(), so the call name is what separates
// the two kinds of line.
void OstrelAnalyticsPluginClient::SetAbProperties(const Instance& instance, const std::string& evt,
                                                  const std::string& json) {
    nlohmann::json arguments = Arguments(instance);
    arguments["event"] = evt;
    _journal->Write("setAbProperties", std::move(arguments), "properties", json);
}

// Nothing is held here to clear. What SetAbProperties() wrote stays in the journal, and a reader
// has to apply this line to the ones before it.
void OstrelAnalyticsPluginClient::ClearAbProperties(const Instance& instance) {
    _journal->Write("clearAbProperties", Arguments(instance));
}

void OstrelAnalyticsPluginClient::SetServer(const Instance& instance, const std::string& value) {
    nlohmann::json arguments = Arguments(instance);
    arguments["server"] = value;
    _journal->Write("setServer", std::move(arguments));
}

// The value is written as received, in milliseconds, with no range check; zero and negative values
// pass through.
void OstrelAnalyticsPluginClient::SetMinTimeBetweenSessionsMillis(const Instance& instance,
                                                                  std::int64_t milliseconds) {
    nlohmann::json arguments = Arguments(instance);
    arguments["milliseconds"] = milliseconds;
    _journal->Write("setMinTimeBetweenSessionsMillis", std::move(arguments));
}

void OstrelAnalyticsPluginClient::SetLibraryName(const Instance& instance, const std::string& libraryName) {
    nlohmann::json arguments = Arguments(instance);
    arguments["libraryName"] = libraryName;
    _journal->Write("setLibraryName", std::move(arguments));
}

// The query is journalled like the setters. The answer is the same constant for every instance and
// does not depend on SetLibraryName().
std::string OstrelAnalyticsPluginClient::GetLibraryVersion(const Instance& instance) {
    _journal->Write("getLibraryVersion", Arguments(instance));
    return LibraryVersion;
}

// Enabling and disabling are two call names without a flag. No state is kept, so for one instance
// the later of the two lines tells which holds.
void OstrelAnalyticsPluginClient::EnableCoppaControl(const Instance& instance) {
    _journal->Write("enableCoppaControl", Arguments(instance));
}

void OstrelAnalyticsPluginClient::DisableCoppaControl(const Instance& instance) {
    _journal->Write("disableCoppaControl", Arguments(instance));
}

} // namespace pr::clients
