/*
 * Plays the attribution client from the scenario and the preference store. InitSdk keeps the
 * callbacks, and the first StartSdk counts the launch, builds the conversion text and queues the
 * answers through the hub. The user id and the launch count live in the store and so outlast this
 * object, while the started flag does not. The remaining calls only write to the journal.
 */
#include "platform/clients/appsflyer/AppsFlyerClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/prefs/IPreferenceStore.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <random>

namespace pr::clients {

AppsFlyerClient::AppsFlyerClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}
AppsFlyerClient::~AppsFlyerClient() = default;

void AppsFlyerClient::SetIsDebug(bool isDebug) { _journal->Write("setIsDebug", {{"isDebug", isDebug}}); }

void AppsFlyerClient::InitSdk(const std::string& devKey, const std::string& appId,
                              AppsFlyerCallbacks callbacks) {
    // A second call replaces the whole set of callbacks, including for answers already queued,
    // because those look the callbacks up when they run.
    _callbacks = std::move(callbacks);
    _journal->Write("initSDK", {{"devKey", devKey}, {"appId", appId}});
}

void AppsFlyerClient::SubscribeForDeepLink() { _journal->Write("subscribeForDeepLink"); }

void AppsFlyerClient::EnableTcfDataCollection(bool enabled) {
    _journal->Write("enableTCFDataCollection", {{"enabled", enabled}});
}

std::string AppsFlyerClient::GetAppsFlyerId() {
    IPreferenceStore& store = _hub.Preferences();
    std::string id = store.GetString(UserIdPreferenceKey);
    // An empty stored value counts as no id. Once made, the id is stored before it is returned, so
    // later calls give the same one.
    if (id.empty()) {
        std::random_device device;
        std::mt19937_64 random(device());
        // Both parts are padded with zeros to a fixed width, 13 and 19 digits, so the id always
        // has 33 characters with the dash. A first part of 42 becomes 0000000000042.
        id = fmt::format("{:013}-{:019}", random() % 10000000000000ull, random() % 10000000000000000000ull);
        store.SetString(UserIdPreferenceKey, id);
    }
    return id;
}

std::string AppsFlyerClient::ConversionText(int launch) const {
    const nlohmann::json& section = _hub.GetScenario().Section(kName);
    // The section may be something other than an object or lack the key, and a const json must not
    // be indexed by a missing key, so both are tested first.
    const nlohmann::json conversion = section.is_object() && section.contains("conversion")
                                          ? section["conversion"]
                                          : nlohmann::json("same");
    if (conversion.is_object()) return conversion.dump();
    // Values that are neither object nor string, such as a number, count as "same", and an unknown
    // word ends in the same organic data.
    const std::string kind = conversion.is_string() ? conversion.get<std::string>() : "same";
    // Empty text is the sign for StartSdk to queue no conversion callback.
    if (kind == "none") return {};
    if (kind == "malformed") return "{\"af_status\": \"Non-organic\", \"campaign\": ";
    nlohmann::ordered_json data{
        {"af_status", "Organic"}, {"af_message", "organic install"}, {"is_first_launch", launch == 1}};
    if (kind == "changed") {
        data["af_status"] = "Non-organic";
        // The launch number makes the campaign differ each time: the third launch gives
        // "spring-3".
        data["campaign"] = fmt::format("spring-{}", launch);
        data["media_source"] = "sample_network";
    }
    return data.dump();
}

void AppsFlyerClient::StartSdk() {
    _journal->Write("startSDK");
    // Repeated starts are journalled but neither raise the launch count nor deliver the data
    // again.
    if (_started) return;
    _started = true;
    IPreferenceStore& store = _hub.Preferences();
    // A missing count reads as 0, so the first start is launch 1, the only one reported with
    // is_first_launch true.
    const int launch = store.GetInt(LaunchCountPreferenceKey, 0) + 1;
    store.SetInt(LaunchCountPreferenceKey, launch);
    const double delay = _hub.GetScenario().Number(kName, "conversionDelaySeconds", 0.2);
    if (std::string text = ConversionText(launch); !text.empty())
        _hub.Answer(delay, [this, text = std::move(text)] {
            if (_callbacks.onConversionDataSuccess) _callbacks.onConversionDataSuccess(text);
        });
    // The link is queued after the conversion with the same delay, and does not depend on there
    // being any conversion data.
    if (std::string link = _hub.GetScenario().Text(kName, "deepLink"); !link.empty())
        _hub.Answer(delay, [this, link = std::move(link)] {
            if (_callbacks.onDeepLinking) _callbacks.onDeepLinking(link);
        });
}

void AppsFlyerClient::StartAdRevenue() { _journal->Write("startAdRevenue"); }

void AppsFlyerClient::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    _journal->Write("sendEvent", {{"name", name}, {"values", values}});
}

void AppsFlyerClient::LogAdRevenue(const std::string& network, const std::string& mediationNetwork,
                                   double revenue, const std::string& currency) {
    _journal->Write("logAdRevenue", {{"network", network},
                                     {"mediationNetwork", mediationNetwork},
                                     {"revenue", revenue},
                                     {"currency", currency}});
}

} // namespace pr::clients
