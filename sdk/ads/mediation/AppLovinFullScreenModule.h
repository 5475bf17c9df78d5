/*
 * Carries a full-screen ad of one format from load to close. Initialize collects the adapters,
 * connects the client's callbacks and starts the first load; from then on the callbacks drive the
 * module: a loaded ad becomes available, a failed load is retried through the loader's back-off,
 * and a failed display loads again at once. The derived class names the format and handles the
 * close, and from there it has to start the next load. ResolveDependencies comes before
 * Initialize, which relies on the settings and the runner it stores.
 */
#pragma once

#include "platform/clients/ad_mediation/AdMediationClient.h"
#include "platform/signal/ScopedConnection.h"
#include "sdk/ads/GenericAdModules.h"
#include "sdk/ads/mediation/AppLovinAdActionParams.h"
#include "sdk/ads/mediation/AppLovinAdvertisingServiceImplementor.h"
#include "sdk/ads/mediation/FullScreenAdLoader.h"
#include "sdk/ads/mediation/IAppLovinCustomAdapter.h"
#include "sdk/core/settings/Settings.h"

#include <vector>

namespace quendel {

/// What the interstitial and the rewarded module of the mediation service share: the start, the
/// load with its pre-bid step and back-off, the show, and the client's callbacks turned into
/// module events. `TAdapter` is the pre-bid adapter interface of the format.
template <class TBase, class TAdapter> class AppLovinFullScreenModule : public TBase, public IAdsInitializer {
public:
    void ResolveDependencies(DependencyInjection::ServiceLocator& locator) override {
        TBase::ResolveDependencies(locator);
        _appLovinSettings = locator.Resolve<AppLovinSdkSettings>();
        // Without a runner the loader calls the client straight away and does not wait for the
        // pre-bid requests.
        _loader.SetRunner(this->CoroutineRunner());
    }

    void Initialize() override {
        _customAdapters.clear();
        // The adapter base and TAdapter are separate interfaces, so the cast asks the real object:
        // an adapter without this format's interface gives null and is left out. The list is
        // filled once here, so an adapter added to the service afterwards takes no part in this
        // module's first load.
        if (AppLovinAdvertisingServiceImplementor* service = this->AdvertisingService())
            for (IAppLovinCustomAdapter* adapter : service->CustomAdapters())
                if (auto* typed = dynamic_cast<TAdapter*>(adapter)) _customAdapters.push_back(typed);
        // Connected before the first Load, so that its answer already finds the handlers.
        SubscribeToClient();
        const AdModuleSettings* settings =
            _appLovinSettings
                ? _appLovinSettings->GetAdModuleSettingsForAdType(static_cast<int>(this->GetAdType()))
                : nullptr;
        // Set before Load, which hands it to the pre-bid requests and to the client. It stays
        // empty when there are no settings for this ad type.
        _adUnitId = settings ? settings->_androidModuleId : std::string();
        Load();
    }

    void AdNeeded(const std::string& placement) override {
        this->Invoke_OnAdNeeded(this->template CreateAdActionParameters<AppLovinAdActionParams>(
            placement, AdActionResultType::Unknown));
    }

    /// Ignored while a load runs; the first load waits for the format's pre-bid requests.
    void Load() {
        _isAvailable = false;
        // The lambda runs when the pre-bid step has ended, so the request event marks the moment
        // the client is asked and not the start of the wait.
        _loader.Load(TakePrebidRequests(), [this] {
            this->Invoke_OnAdRequested(Record(AdActionResultType::Unknown));
            if (pr::clients::AdMediationClient* client = AppLovinAdvertisingServiceImplementor::Client())
                client->Load(Format(), _adUnitId);
        });
    }

    int RetryAttempt() const { return _loader.RetryAttempt(); }
    const std::string& AdUnitId() const { return _adUnitId; }

protected:
    virtual pr::clients::AdFormat Format() const = 0;
    virtual bool IsRequested(const TAdapter& adapter) const = 0;
    virtual pr::Task<void> Request(TAdapter& adapter, const std::string& adUnitId) = 0;
    virtual void OnHidden(const pr::clients::MediationAdInfo& info) = 0;
    virtual void SubscribeFormatCallbacks(pr::clients::AdFormatEvents&) {}

    // The flag follows the client's callbacks and is not cleared by a display, only by the next
    // Load or a failed load. That is why the client is asked as well before an ad counts as ready.
    bool IsReadyToShow() const {
        pr::clients::AdMediationClient* client = AppLovinAdvertisingServiceImplementor::Client();
        return _isAvailable && client && client->IsReady(Format(), _adUnitId);
    }

    void ShowThroughClient(const std::string& placement) {
        this->cachedPlacement = placement;
        this->Invoke_OnAdTryShow(this->template CreateAdActionParameters<AppLovinAdActionParams>(
            placement, AdActionResultType::Unknown));
        if (pr::clients::AdMediationClient* client = AppLovinAdvertisingServiceImplementor::Client())
            client->Show(Format(), _adUnitId, placement);
    }

    std::shared_ptr<AppLovinAdActionParams> Record(AdActionResultType result) const {
        return this->template CreateAdActionParameters<AppLovinAdActionParams>(result);
    }
    std::shared_ptr<AppLovinAdActionParams> Record(AdActionResultType result,
                                                   const pr::clients::MediationAdInfo& info) const {
        auto record = Record(result);
        record->SetBaseParameters(info, CountryCode());
        return record;
    }
    std::string CountryCode() const {
        AppLovinAdvertisingServiceImplementor* service = this->AdvertisingService();
        return service ? service->CountryCode() : std::string();
    }
    // Keeps the connection as long as the module or until the next SubscribeToClient, which
    // empties the list. A derived class therefore connects in SubscribeFormatCallbacks or after
    // this class's Initialize, never before it.
    void Connect(pr::Connection connection) { _connections.emplace_back(std::move(connection)); }

private:
    // Builds one request for each adapter that has not been asked yet for this format, then
    // forgets the adapters. Later loads, including reloads after a failure, get an empty list and
    // go to the client without a pre-bid wait.
    std::vector<pr::Task<void>> TakePrebidRequests() {
        std::vector<pr::Task<void>> requests;
        for (TAdapter* adapter : _customAdapters)
            if (!IsRequested(*adapter)) requests.push_back(Request(*adapter, _adUnitId));
        // The pre-bid step belongs to the first load of the run only.
        _customAdapters.clear();
        return requests;
    }

    void SubscribeToClient() {
        // Dropping the old connections first keeps a second Initialize from reporting each
        // callback twice.
        _connections.clear();
        pr::clients::AdMediationClient* client = AppLovinAdvertisingServiceImplementor::Client();
        if (!client) return;
        pr::clients::AdFormatEvents& events = client->Events(Format());
        using Info = pr::clients::MediationAdInfo;
        using Error = pr::clients::MediationErrorInfo;
        Connect(events.loaded.Connect([this](const std::string&, const Info& info) {
            _isAvailable = true;
            // Resets the retry count, so the next failure starts again at the shortest delay of 2
            // seconds.
            _loader.OnLoaded();
            this->Invoke_OnAdRespond(Record(AdActionResultType::Success, info));
        }));
        Connect(events.loadFailed.Connect([this](const std::string&, const Error& error) {
            _isAvailable = false;
            // The reload goes through Load and not directly to the client, so it reports a new
            // request event too.
            _loader.ScheduleReload([this] { Load(); });
            auto record = Record(AdActionResultType::Error);
            record->SetError(error.code, error.message);
            this->Invoke_OnAdRespond(record);
        }));
        Connect(events.displayed.Connect([this](const std::string&, const Info& info) {
            this->Invoke_OnAdShow(Record(AdActionResultType::Success, info));
        }));
        Connect(
            events.displayFailed.Connect([this](const std::string&, const Error& error, const Info& info) {
                auto record = Record(AdActionResultType::Error, info);
                record->SetError(error.code, error.message);
                this->Invoke_OnAdShow(record);
                // This path skips the back-off and leaves the retry count as it is, since the
                // display failed and not the load.
                Load();
            }));
        Connect(events.clicked.Connect([this](const std::string&, const Info& info) {
            this->Invoke_OnAdClick(Record(AdActionResultType::Unknown, info));
        }));
        Connect(events.hidden.Connect([this](const std::string&, const Info& info) { OnHidden(info); }));
        Connect(events.revenuePaid.Connect([this](const std::string&, const Info& info) {
            auto record = Record(AdActionResultType::Unknown, info);
            record->SetImpressionParameters(info, CountryCode());
            this->Invoke_OnImpressionDataReceive(record);
        }));
        // Runs last, when the common callbacks are connected; a format adds here what only it
        // needs, such as the reward callback.
        SubscribeFormatCallbacks(events);
    }

    const AppLovinSdkSettings* _appLovinSettings = nullptr;
    std::string _adUnitId;
    bool _isAvailable = false;
    FullScreenAdLoader _loader;
    std::vector<TAdapter*> _customAdapters;
    // Declared last and so destroyed first: the handlers capture this and use the loader and the
    // flag above.
    std::vector<pr::ScopedConnection> _connections;
};

} // namespace quendel
