#include "platform/clients/common/ClientHub.h"

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "platform/clients/analytics_dependencies/AnalyticsDependencyClient.h"
#include "platform/clients/audience_network/AudienceNetworkClient.h"
#include "platform/clients/consent/ConsentPlatformClient.h"
#include "platform/clients/notifications/LocalNotificationsClient.h"
#include "platform/clients/prebid/PrebidClient.h"
#include "platform/clients/reachability/ReachabilityClient.h"
#include "platform/clients/remote_config/RemoteConfigClient.h"
#include "platform/clients/web_view/SystemBrowserClient.h"
#include "platform/clients/web_view/WebViewClient.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace pr::clients {

ClientHub::ClientHub(Parts parts) : _parts(std::move(parts)) {
    // A hub given no store owns one in memory, so Preferences always has something to dereference;
    // its contents go with the hub.
    if (!_parts.preferences) {
        _ownPreferences = std::make_unique<MemoryPreferenceStore>();
        _parts.preferences = _ownPreferences.get();
    }
}

// The frame hook captures `this`, so it is cut before the members are destroyed.
ClientHub::~ClientHub() { Detach(); }

void ClientHub::Attach(Engine& engine) {
    // Before the main-thread queue's drain in the same hook, so a due answer runs this frame.
    _hook = engine.Hooks().Add(
        FrameHook::InputPoll, [this] { Pump(); }, -100);
}

void ClientHub::Detach() { _hook.Disconnect(); }

void ClientHub::SetDispatcher(std::function<void(std::function<void()>)> dispatcher) {
    _dispatcher = std::move(dispatcher);
}

double ClientHub::Now() const { return Time::RealtimeSinceStartup(); }

void ClientHub::Answer(double delaySeconds, std::function<void()> callback) {
    // Even a delay of zero waits for the next Pump. The lambda is mutable so the callback can be
    // moved on, which is fine because a timer entry runs once.
    _timers.After(Now(), delaySeconds,
                  [this, callback = std::move(callback)]() mutable { Deliver(std::move(callback)); });
}

void ClientHub::Deliver(std::function<void()> callback) {
    // A dispatcher takes precedence even while an engine runs.
    if (_dispatcher) {
        _dispatcher(std::move(callback));
        return;
    }
    if (Engine* engine = Engine::TryCurrent()) {
        engine->MainThread().Post(std::move(callback));
        return;
    }
    Log::Warning("A stand-in's answer came when no engine runs; it is dropped");
}

void ClientHub::Pump() { _timers.RunDue(Now()); }

IPreferenceStore& ClientHub::Preferences() const { return *_parts.preferences; }

std::unique_ptr<Journal> ClientHub::MakeJournal(const std::string& client) const {
    // An empty data folder must stay an empty path: appending "journal" to it would give a
    // relative folder under the working directory.
    return std::make_unique<Journal>(
        _parts.dataFolder.empty() ? std::filesystem::path() : _parts.dataFolder / "journal", client);
}

// This accessor and those below create their client on the first call and return the same one
// afterwards. The check takes no lock, so first calls must not overlap on different threads.
ConsentPlatformClient& ClientHub::Consent() {
    if (!_consent) _consent = std::make_unique<ConsentPlatformClient>(*this);
    return *_consent;
}
RemoteConfigClient& ClientHub::RemoteConfig() {
    if (!_remoteConfig) _remoteConfig = std::make_unique<RemoteConfigClient>(*this);
    return *_remoteConfig;
}
AnalyticsDependencyClient& ClientHub::AnalyticsDependencies() {
    if (!_analyticsDependencies) _analyticsDependencies = std::make_unique<AnalyticsDependencyClient>(*this);
    return *_analyticsDependencies;
}
LocalNotificationsClient& ClientHub::Notifications() {
    if (!_notifications) _notifications = std::make_unique<LocalNotificationsClient>(*this);
    return *_notifications;
}
WebViewClient& ClientHub::WebView() {
    if (!_webView) _webView = std::make_unique<WebViewClient>(*this);
    return *_webView;
}
SystemBrowserClient& ClientHub::Browser() {
    if (!_browser) _browser = std::make_unique<SystemBrowserClient>(*this);
    return *_browser;
}

// A billing purchase asks for this client, so it may first be created there.
ReachabilityClient& ClientHub::Reachability() {
    if (!_reachability) _reachability = std::make_unique<ReachabilityClient>(*this);
    return *_reachability;
}
AdMediationClient& ClientHub::AdMediation() {
    if (!_adMediation) _adMediation = std::make_unique<AdMediationClient>(*this);
    return *_adMediation;
}
PrebidClient& ClientHub::Prebid() {
    if (!_prebid) _prebid = std::make_unique<PrebidClient>(*this);
    return *_prebid;
}
AudienceNetworkClient& ClientHub::AudienceNetwork() {
    if (!_audienceNetwork) _audienceNetwork = std::make_unique<AudienceNetworkClient>(*this);
    return *_audienceNetwork;
}

} // namespace pr::clients
