/*
 * Runs the banner of the mediation client: creates it once, shows and hides it, and turns client
 * events into the SDK's ad events. Initialize collects the adapters that can pre-bid for banners,
 * subscribes to the client and reads the ad unit id. The first ShowBanner starts LoadBanner, which
 * waits for the pre-bids and then creates the banner. The loaded event sets _isBannerLoaded, which
 * later ShowBanner calls read to skip the load.
 */
#include "sdk/ads/mediation/AppLovinBannerModuleImplementor.h"

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "sdk/ads/RoutineStop.h"
#include "sdk/ads/mediation/IAppLovinCustomAdapter.h"
#include "sdk/ads/mediation/PrebidStep.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/CoroutineRunner.h"

namespace quendel {

namespace {
using pr::clients::AdFormat;

pr::clients::AdMediationClient* Client() { return AppLovinAdvertisingServiceImplementor::Client(); }

/// The once-per-run creation of the banner, after the banner pre-bid requests.
pr::Task<void> CreateBannerAfterPrebids(std::vector<pr::Task<void>> prebids, ICoroutineRunner* runner,
                                        std::function<void()> create) {
    pr::Task<void> prebidStep = AwaitPrebidRequests(runner, std::move(prebids));
    co_await prebidStep;
    create();
}
} // namespace

AppLovinBannerModuleImplementor::~AppLovinBannerModuleImplementor() {
    // The waiting routine would call create, which uses this module, so it has to be stopped
    // before the module goes.
    StopRoutineIfEngineRuns(_loadCoroutine);
}

void AppLovinBannerModuleImplementor::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    GenericBannerModule<AppLovinAdvertisingServiceImplementor>::ResolveDependencies(locator);
    _appLovinSettings = locator.Resolve<AppLovinSdkSettings>();
}

std::string AppLovinBannerModuleImplementor::CountryCode() const {
    return AdvertisingService() ? AdvertisingService()->CountryCode() : std::string();
}

void AppLovinBannerModuleImplementor::Initialize() {
    // Cleared first so that a second Initialize does not list an adapter twice; SubscribeToClient
    // does the same with its connections.
    _customAdapters.clear();
    if (AppLovinAdvertisingServiceImplementor* service = AdvertisingService())
        for (IAppLovinCustomAdapter* adapter : service->CustomAdapters())
            if (auto* banner = dynamic_cast<IAppLovinCustomBannerAdapter*>(adapter))
                _customAdapters.push_back(banner);
    SubscribeToClient();
    const AdModuleSettings* settings =
        _appLovinSettings ? _appLovinSettings->GetAdModuleSettingsForAdType(AdTypeBanner) : nullptr;
    _adUnitId = settings ? settings->_androidModuleId : std::string();
    // Availability is set before anything has loaded, since it is ShowBanner that starts the first
    // load.
    SetIsBannerAvailable(true);
}

void AppLovinBannerModuleImplementor::SubscribeToClient() {
    _connections.clear();
    pr::clients::AdMediationClient* client = Client();
    if (!client) return;
    pr::clients::AdFormatEvents& events = client->Events(AdFormat::Banner);
    using Info = pr::clients::MediationAdInfo;
    _connections.emplace_back(events.loaded.Connect([this](const std::string&, const Info& info) {
        // Kept for ShowBanner, whose opened record is built without any ad information from the
        // client.
        _bannerAdNetworkName = info.networkName;
        _isBannerLoaded = true;
        isBannerReadyToShow = true;
        SetIsBannerAvailable(true);
        auto record = Record(AdActionResultType::Success);
        record->SetBaseParameters(info, CountryCode());
        record->SetAdNetworkName(_bannerAdNetworkName);
        Invoke_OnAdRespond(record);
    }));
    _connections.emplace_back(
        events.loadFailed.Connect([this](const std::string&, const pr::clients::MediationErrorInfo& error) {
            auto record = Record(AdActionResultType::Error);
            record->SetError(error.code, error.message);
            Invoke_OnAdRespond(record);
        }));
    _connections.emplace_back(events.clicked.Connect([this](const std::string&, const Info& info) {
        auto record = Record(AdActionResultType::Success);
        record->SetBaseParameters(info, CountryCode());
        Invoke_OnAdClick(record);
    }));
    _connections.emplace_back(events.revenuePaid.Connect([this](const std::string&, const Info& info) {
        auto record = Record(AdActionResultType::Unknown);
        record->SetBaseParameters(info, CountryCode());
        // Only this event fills the impression parameters; the loaded and clicked records carry
        // just the base ones.
        record->SetImpressionParameters(info, CountryCode());
        Invoke_OnImpressionDataReceive(record);
    }));
}

void AppLovinBannerModuleImplementor::ShowBanner(const std::string& placement) {
    BannerModuleImplementor::ShowBanner(placement);
    isBannerReadyToShow = _isBannerLoaded;
    if (!_isBannerLoaded) LoadBanner(cachedPlacement);
    Invoke_OnAdTryShow(
        CreateAdActionParameters<AppLovinAdActionParams>(cachedPlacement, AdActionResultType::Unknown));
    if (pr::clients::AdMediationClient* client = Client()) {
        client->ShowBanner(_adUnitId);
        client->SetBannerPlacement(_adUnitId, cachedPlacement);
    }
    // The opened event is raised right after the client call, without waiting for a client event,
    // and names the network of the latest load.
    auto opened =
        CreateAdActionParameters<AppLovinAdActionParams>(cachedPlacement, AdActionResultType::Success);
    opened->SetAdNetworkName(_bannerAdNetworkName);
    Invoke_OnAdShow(opened);
}

void AppLovinBannerModuleImplementor::LoadBanner(const std::string& placement) {
    // One creation per module: once _isBannerSetted is set, further calls return here, also while
    // the pre-bids are still awaited.
    if (_isBannerSetted || (_loadCoroutine && pr::IsRoutineRunning(_loadCoroutine))) return;
    _isBannerSetted = true;
    std::vector<pr::Task<void>> prebids;
    for (IAppLovinCustomBannerAdapter* adapter : _customAdapters)
        if (!adapter->IsBannerRequested()) prebids.push_back(adapter->RequestBannerAd(_adUnitId));
    _customAdapters.clear();
    // The placement is copied because this may run long after LoadBanner has returned. The
    // requested event is raised first, so it is sent even when the client or the settings are
    // missing.
    auto create = [this, placement] {
        Invoke_OnAdRequested(Record(AdActionResultType::Unknown));
        pr::clients::AdMediationClient* client = Client();
        if (!client || !_appLovinSettings) return;
        // The banner is created first, as the placement and colour calls address it by the same ad
        // unit id.
        client->CreateBanner(_adUnitId, _appLovinSettings->_appLovinBannerPosition);
        client->SetBannerPlacement(_adUnitId, placement);
        client->SetBannerBackgroundColor(_adUnitId, _appLovinSettings->_bannerBackgroundColor);
    };
    // Without a runner there is nothing to wait on, so the banner is created at once and the
    // pre-bids are not awaited.
    if (!CoroutineRunner()) {
        create();
        return;
    }
    _loadCoroutine =
        CoroutineRunner()->Run(CreateBannerAfterPrebids(std::move(prebids), CoroutineRunner(), create));
}

void AppLovinBannerModuleImplementor::HideBanner() {
    BannerModuleImplementor::HideBanner();
    // The banner is only hidden and _isBannerLoaded is left as it is, so the next ShowBanner can
    // show it without a new load.
    if (pr::clients::AdMediationClient* client = Client()) client->HideBanner(_adUnitId);
    Invoke_OnAdHide(
        CreateAdActionParameters<AppLovinAdActionParams>(cachedPlacement, AdActionResultType::Unknown));
}

} // namespace quendel
