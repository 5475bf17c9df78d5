#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pr::clients {

class ClientHub;
class Journal;

/// What the attribution client calls back, on the main thread.
struct AppsFlyerCallbacks {
    std::function<void(const std::string& conversionJson)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attributionJson)> onAppOpenAttribution;
    std::function<void(const std::string& link)> onDeepLinking;
};

/// Stand-in for the attribution client (journal "appsflyer"). It keeps a user id of its own in
/// the device store, made on the first run. After the start it delivers conversion data as the
/// scenario section "appsflyer" says: "conversion" is "same" (default: an organic install, the
/// same on every launch apart from "is_first_launch"), "changed" (a new campaign on every launch),
/// "malformed" (a text that is no JSON), "none" (nothing), or an object sent as it is;
/// "conversionDelaySeconds" (default 0.2); "deepLink" (a link delivered after the conversion).
class AppsFlyerClient {
public:
    static constexpr const char* kName = "appsflyer";
    static constexpr const char* UserIdPreferenceKey = "appsflyer.stand-in.user-id";
    static constexpr const char* LaunchCountPreferenceKey = "appsflyer.stand-in.launches";

    explicit AppsFlyerClient(ClientHub& hub);
    ~AppsFlyerClient();

    void SetIsDebug(bool isDebug);
    void InitSdk(const std::string& devKey, const std::string& appId, AppsFlyerCallbacks callbacks);
    void SubscribeForDeepLink();
    void EnableTcfDataCollection(bool enabled);
    void StartSdk();
    void StartAdRevenue();
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
    void LogAdRevenue(const std::string& network, const std::string& mediationNetwork, double revenue,
                      const std::string& currency);
    /// The client's own id of this install (an identifier of a person: never journalled or logged).
    std::string GetAppsFlyerId();

private:
    std::string ConversionText(int launch) const;

    ClientHub& _hub;
    std::unique_ptr<Journal> _journal;
    AppsFlyerCallbacks _callbacks;
    bool _started = false;
};

} // namespace pr::clients
