#pragma once

#include "platform/clients/common/ClientTimers.h"
#include "platform/clients/common/Journal.h"
#include "platform/clients/common/Scenario.h"
#include "platform/signal/ScopedConnection.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace pr {
class Engine;
class IPreferenceStore;
} // namespace pr

namespace pr::clients {

class AdMediationClient;
class AnalyticsDependencyClient;
class AudienceNetworkClient;
class ConsentPlatformClient;
class LocalNotificationsClient;
class PrebidClient;
class ReachabilityClient;
class RemoteConfigClient;
class SystemBrowserClient;
class WebViewClient;

/// The stand-ins for the outside clients of one run, with what they share: the data folder (their
/// journals and caches), the resources folder, the scenario, the device preference store, whether
/// a person can answer in a window, and the hand-over of their answers to the main thread.
class ClientHub {
public:
    struct Parts {
        /// Empty keeps journals and caches in memory.
        std::filesystem::path dataFolder;
        std::filesystem::path resourcesRoot;
        Scenario scenario;
        /// Borrowed; must outlive the hub.
        IPreferenceStore* preferences = nullptr;
        /// A window with a person in front of it: forms wait for a click instead of answering.
        bool interactive = false;
    };

    explicit ClientHub(Parts parts);
    ~ClientHub();
    ClientHub(const ClientHub&) = delete;
    ClientHub& operator=(const ClientHub&) = delete;

    /// Pumps the delayed answers at the start of each frame of `engine` until `Detach`.
    void Attach(Engine& engine);
    void Detach();
    /// Where answers go on the main thread (the SDK's dispatcher); the engine's queue by default.
    void SetDispatcher(std::function<void(std::function<void()>)> dispatcher);

    /// Hands `callback` to the main thread after `delaySeconds` of real time (thread-safe).
    void Answer(double delaySeconds, std::function<void()> callback);
    /// Hands `callback` to the main thread now (thread-safe).
    void Deliver(std::function<void()> callback);
    /// Runs the due answers; the frame hook calls it, tests may too.
    void Pump();
    double Now() const;

    const Scenario& GetScenario() const { return _parts.scenario; }
    IPreferenceStore& Preferences() const;
    bool IsInteractive() const { return _parts.interactive; }
    const std::filesystem::path& DataFolder() const { return _parts.dataFolder; }
    const std::filesystem::path& ResourcesRoot() const { return _parts.resourcesRoot; }
    /// A journal named after its client in <data>/journal/.
    std::unique_ptr<Journal> MakeJournal(const std::string& client) const;

    ConsentPlatformClient& Consent();
    RemoteConfigClient& RemoteConfig();
    AnalyticsDependencyClient& AnalyticsDependencies();
    LocalNotificationsClient& Notifications();
    WebViewClient& WebView();
    SystemBrowserClient& Browser();
    ReachabilityClient& Reachability();
    AdMediationClient& AdMediation();
    PrebidClient& Prebid();
    AudienceNetworkClient& AudienceNetwork();

private:
    Parts _parts;
    ClientTimers _timers;
    std::function<void(std::function<void()>)> _dispatcher;
    pr::ScopedConnection _hook;
    std::unique_ptr<IPreferenceStore> _ownPreferences;
    std::unique_ptr<ConsentPlatformClient> _consent;
    std::unique_ptr<RemoteConfigClient> _remoteConfig;
    std::unique_ptr<AnalyticsDependencyClient> _analyticsDependencies;
    std::unique_ptr<LocalNotificationsClient> _notifications;
    std::unique_ptr<WebViewClient> _webView;
    std::unique_ptr<SystemBrowserClient> _browser;
    std::unique_ptr<ReachabilityClient> _reachability;
    std::unique_ptr<AdMediationClient> _adMediation;
    std::unique_ptr<PrebidClient> _prebid;
    std::unique_ptr<AudienceNetworkClient> _audienceNetwork;
};

} // namespace pr::clients
