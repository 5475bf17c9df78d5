/*
 * Drives the player's consent: asks the client for the consent status, loads the consent form,
 * shows it and reports the closed form to analytics. The client answers through callbacks, while
 * the coroutines here wait on flags that those callbacks clear. Status and load requests have a
 * time bound and a request number, so an answer that comes too late is ignored; a form on screen
 * is waited for without a bound. A closed form's record goes out at once or waits until the
 * analytics module is initialized.
 */
#include "sdk/core/privacy/AdMobConsentManager.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/consent/ConsentPlatformClient.h"
#include "platform/prefs/IPreferenceStore.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/privacy/IConsentAnalytics.h"
#include "sdk/core/utilities/CoroutineRunner.h"

#include <fmt/format.h>

namespace quendel {

using pr::clients::ClientError;
using pr::clients::ConsentStatus;

namespace {
// Error codes made here rather than by the client: -1 without a client, -2 when the time bound
// passed.
ClientError NoClient() { return {-1, "no consent platform client"}; }
ClientError NoAnswer(int64_t milliseconds) {
    return {-2, fmt::format("the consent platform did not answer within {} ms", milliseconds)};
}
IConsentAnalytics* Analytics() { return Quendel::GetServiceLocator().Resolve<IConsentAnalytics>(); }
} // namespace

// `_self` is a shared cell holding the manager's address. Client callbacks keep a weak pointer to
// it and check both the cell and the address inside, so a callback that arrives after destruction
// does nothing.
AdMobConsentManager::AdMobConsentManager()
    : _client(SdkEnvironment::Clients() ? &SdkEnvironment::Clients()->Consent() : nullptr),
      _self(std::make_shared<AdMobConsentManager*>(this)) {}

// The modules initializer lives in the same container and may already be gone: the handler it
// holds reads the manager through `_self` instead of being removed here.
AdMobConsentManager::~AdMobConsentManager() { *_self = nullptr; }

void AdMobConsentManager::Info(const std::string& text) const { Quendel::Logger().LogInfo(text); }

// May be none, in which case callers skip the timing reports.
IInitObserver* AdMobConsentManager::Observer() const {
    return Quendel::GetServiceLocator().Resolve<IInitObserver>();
}

std::string AdMobConsentManager::PluginVersion() const { return _client ? _client->PluginVersion() : ""; }
// Without a client the status is `Unknown`, so consent counts as neither required nor mutable.
ConsentStatus AdMobConsentManager::ConsentStatus() const {
    return _client ? _client->Status() : pr::clients::ConsentStatus::Unknown;
}
std::string AdMobConsentManager::StatusName() const {
    return std::string(pr::clients::ConsentStatusName(ConsentStatus()));
}
bool AdMobConsentManager::IsUserConsentRequired() const { return ConsentStatus() == ConsentStatus::Required; }
bool AdMobConsentManager::IsConsentStatusKnown() const { return ConsentStatus() != ConsentStatus::Unknown; }
// Governs the update form: it is offered to a player who has already consented or still has to.
bool AdMobConsentManager::IsUserConsentMutable() const {
    return ConsentStatus() == ConsentStatus::Obtained || ConsentStatus() == ConsentStatus::Required;
}
// Needs both a form kept here and the client's own confirmation. True also implies that a client
// exists, which the show methods rely on when they call it unchecked.
bool AdMobConsentManager::IsConsentFormAvailable() const {
    return _consentForm && _client && _client->IsConsentFormAvailable();
}

// The number of the next form to show, 1 on a fresh store. `TrySendCurrentCmpInfo` advances it
// once a form closes without error.
int AdMobConsentManager::FormNumber() const { return SdkEnvironment::Preferences().GetInt(FormNumberKey, 1); }

// True when `busy` turned false within the bound, false when time ran out. Callers test their flag
// again afterwards, because another waiter may have ended the request already.
pr::Task<bool> AdMobConsentManager::WaitForClient(std::function<bool()> busy) {
    auto done = [busy] { return !busy(); };
    const bool answered = co_await pr::WaitUntil(done, _boundMilliseconds);
    co_return answered;
}

pr::Task<void> AdMobConsentManager::Initialize() {
    if (_isInitialized) co_return;
    // Set before the first wait, so a second call returns at once; it does not wait for the first
    // to finish.
    _isInitialized = true;
    IInitObserver* observer = Observer();
    const float start = observer ? observer->CurrentTime() : 0;
    Info("Start initializing AdMobConsentManager");
    _modulesInitializer = Quendel::GetServiceLocator().Resolve<IModulesInitializer>();
    // Connected before the first wait, so analytics becoming ready during the status request is
    // not missed.
    if (_modulesInitializer)
        _moduleInitialized = _modulesInitializer->OnModuleInitialized().Add(
            [this](ModuleType module) { OnModuleInitialized(module); });
    // The callbacks change plain fields that the coroutines read without a lock, so they have to
    // arrive on the main thread.
    if (_client) _client->SetCallbacksOnMainThread(true);
    co_await UpdateConsentStatus();
    if (observer)
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_init_time", start, false);
}

// The first caller starts the request; callers that come while it runs only wait for the same
// answer.
pr::Task<void> AdMobConsentManager::UpdateConsentStatus() {
    if (!_isConsentInfoLoading) {
        _isConsentInfoLoading = true;
        // If request 1 times out, the counter moves to 2 and a late answer to 1 no longer matches.
        // The next request is then 3.
        const uint64_t request = ++_infoRequest;
        if (!_client) {
            OnInitializeConsentInfo(NoClient());
            co_return;
        }
        std::weak_ptr<AdMobConsentManager*> self = _self;
        _client->RequestConsentInfoUpdate(false, [self, request](std::optional<ClientError> error) {
            auto alive = self.lock();
            if (alive && *alive && (*alive)->_infoRequest == request)
                (*alive)->OnInitializeConsentInfo(error);
        });
    }
    auto loading = [this] { return _isConsentInfoLoading; };
    const bool answered = co_await WaitForClient(loading);
    // With several waiters timing out, the first clears the flag and the others skip this, so the
    // failure is handled once.
    if (!answered && _isConsentInfoLoading) {
        ++_infoRequest;
        OnInitializeConsentInfo(NoAnswer(_boundMilliseconds));
    }
}

void AdMobConsentManager::OnInitializeConsentInfo(std::optional<ClientError> error) {
    // Releases the coroutines waiting in `UpdateConsentStatus`, after failure as well as success.
    _isConsentInfoLoading = false;
    if (error)
        Info("AdMobConsentManager: OnInitializeConsentInfo: Failed with" +
             fmt::format("ErrorCode: {} and Message: {}", error->code, error->message));
    else
        Info("AdMobConsentManager: OnInitializeConsentInfo: " +
             fmt::format("Success with Status: {}", StatusName()));
    // Consent that is already obtained counts as the initial form being passed. This also runs
    // after an error, using the status the client reports then.
    _isInitialConsentFormPassed = ConsentStatus() == ConsentStatus::Obtained;
}

// Shares one running load between callers and numbers its requests, just as `UpdateConsentStatus`
// does.
pr::Task<void> AdMobConsentManager::LoadConsentForm() {
    std::optional<float> loadStart;
    IInitObserver* observer = Observer();
    if (!_isConsentFormLoading) {
        // Load time is measured for the first load only, and `loadStart` stays empty for later
        // ones.
        if (_isFirstFormLoading) {
            _isFirstFormLoading = false;
            if (observer) loadStart = observer->CurrentTime();
        }
        Info("AdMobConsentManager: Start loading consent form");
        _isConsentFormLoading = true;
        const uint64_t request = ++_formRequest;
        if (!_client) {
            // Clears the loading flag immediately, so the wait below has nothing left to wait for.
            OnConsentFormLoaded(nullptr, NoClient());
        } else {
            std::weak_ptr<AdMobConsentManager*> self = _self;
            _client->LoadConsentForm([self, request](std::shared_ptr<pr::clients::ConsentForm> form,
                                                     std::optional<ClientError> error) {
                auto alive = self.lock();
                if (alive && *alive && (*alive)->_formRequest == request)
                    (*alive)->OnConsentFormLoaded(form, error);
            });
        }
    }
    auto loading = [this] { return _isConsentFormLoading; };
    const bool answered = co_await WaitForClient(loading);
    if (!answered && _isConsentFormLoading) {
        ++_formRequest;
        OnConsentFormLoaded(nullptr, NoAnswer(_boundMilliseconds));
    }
    if (loadStart && observer)
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_form_load_time", *loadStart,
                                        false);
}

void AdMobConsentManager::OnConsentFormLoaded(std::shared_ptr<pr::clients::ConsentForm> form,
                                              std::optional<ClientError> error) {
    // A failed load stores a null form, which also drops an earlier one and makes
    // `IsConsentFormAvailable` false.
    _consentForm = std::move(form);
    _isConsentFormLoading = false;
    if (error)
        Info("AdMobConsentManager: OnConsentFormLoaded: Form failed to load: " +
             fmt::format("Code: {} ", error->code) + "Message: " + error->message + " " +
             fmt::format("ConsentStatus: {}", StatusName()));
    else
        Info("AdMobConsentManager: OnConsentFormLoaded: " +
             fmt::format("Success with ConsentStatus: {}", StatusName()));
}

pr::Task<void> AdMobConsentManager::ShowInitialConsentForm() {
    if (ConsentStatus() != ConsentStatus::Required || _isInitialConsentFormPassed) co_return;
    // A form loaded beforehand is used as it is. If loading fails, the method ends without showing
    // anything and the initial form stays unpassed.
    if (!IsConsentFormAvailable()) {
        co_await LoadConsentForm();
        if (!IsConsentFormAvailable()) co_return;
    }
    IInitObserver* observer = Observer();
    const float start = observer ? observer->CurrentTime() : 0;
    // Created before the form opens, with the number it will be reported under.
    _currentCmpFormInfo = std::make_unique<CmpInfo>(FormNumber());
    _isFormOnScreen = true;
    std::weak_ptr<AdMobConsentManager*> self = _self;
    _client->ShowPrivacyOptionsForm([self](std::optional<ClientError> error) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnCloseInitialConsentForm(error);
    });
    // The player answers the form: no bound.
    auto passed = [this] { return _isInitialConsentFormPassed; };
    co_await pr::WaitUntil(passed);
    if (observer)
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_consent_time", start, true);
}

void AdMobConsentManager::OnCloseInitialConsentForm(std::optional<ClientError> error) {
    _isFormOnScreen = false;
    // Set even on error, since `ShowInitialConsentForm` waits for it without a bound. It comes
    // before the events, so handlers already see the form as passed.
    _isInitialConsentFormPassed = true;
    _onConsentFormClosed.Invoke();
    _onConsentStatusUpdate.Invoke();
    if (error) {
        Info("AdMobConsentManager: OnCloseInitialConsentForm: " + fmt::format("Code: {} ", error->code) +
             "Message: " + error->message + fmt::format("ConsentStatus: {}", StatusName()));
        // An error sends no record and leaves the form number unchanged, so the next form uses the
        // same number.
        return;
    }
    Info("AdMobConsentManager: OnCloseInitialConsentForm: " + fmt::format("ConsentStatus: {}", StatusName()));
    TrySendCurrentCmpInfo();
}

// Starts the coroutine on the shared runner and returns at once; without a runner nothing happens.
void AdMobConsentManager::TryShowUpdateConsentForm() {
    if (ICoroutineRunner* runner = Quendel::GetServiceLocator().Resolve<ICoroutineRunner>())
        runner->Run(ShowUpdateConsentForm());
}

pr::Task<void> AdMobConsentManager::ShowUpdateConsentForm() {
    // A second request while one is in progress is dropped, not queued.
    if (_isUpdateConsentFormShowing) co_return;
    _isUpdateConsentFormShowing = true;
    if (ConsentStatus() == ConsentStatus::Unknown) co_await UpdateConsentStatus();
    // Every way out clears the mark, so a later request of the run is not ignored for ever.
    if (!IsUserConsentMutable()) {
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    // Loads again even when a form is already held, unlike the initial form.
    co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) {
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    // Raised just before the client is asked to show the form; the close handler raises its
    // counterpart.
    _onConsentFormShowed.Invoke();
    if (IConsentAnalytics* analytics = Analytics()) analytics->SendTryShowUpdateCmp(FormNumber());
    _currentCmpFormInfo = std::make_unique<CmpInfo>(FormNumber());
    _isFormOnScreen = true;
    std::weak_ptr<AdMobConsentManager*> self = _self;
    _client->ShowPrivacyOptionsForm([self](std::optional<ClientError> error) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnCloseUpdateConsentForm(error);
    });
    // The mark set at the start doubles as the wait condition; `OnCloseUpdateConsentForm` clears
    // it.
    auto closed = [this] { return !_isUpdateConsentFormShowing; };
    co_await pr::WaitUntil(closed);
}

void AdMobConsentManager::OnCloseUpdateConsentForm(std::optional<ClientError> error) {
    _isFormOnScreen = false;
    // Ends the wait in `ShowUpdateConsentForm` and allows a new request, whether or not the form
    // reported an error.
    _isUpdateConsentFormShowing = false;
    _onConsentFormClosed.Invoke();
    _onConsentStatusUpdate.Invoke();
    if (error) {
        Info("AdMobConsentManager: OnCloseUpdateConsentForm: " + fmt::format("Code: {} ", error->code) +
             "Message: " + error->message + fmt::format("ConsentStatus: {}", StatusName()));
        return;
    }
    Info("AdMobConsentManager: OnCloseUpdateConsentForm:" + fmt::format("ConsentStatus: {}", StatusName()));
    TrySendCurrentCmpInfo();
}

void AdMobConsentManager::TrySendCurrentCmpInfo() {
    // Nothing to send unless a show method has created a record.
    if (!_currentCmpFormInfo) return;
    _currentCmpFormInfo->Update();
    pr::IPreferenceStore& store = SdkEnvironment::Preferences();
    store.SetInt(FormNumberKey, FormNumber() + 1);
    // Flushed: the number goes out with the record, and a crash must not hand it out twice.
    store.Flush();
    IConsentAnalytics* analytics = Analytics();
    // Analytics has to be both initialized and present in the container. Otherwise the record
    // moves to the cache, and `OnModuleInitialized` sends it later.
    if (_modulesInitializer && _modulesInitializer->IsModuleInitialized(ModuleType::Analytics) && analytics)
        analytics->SendCmpClosed(*_currentCmpFormInfo);
    else
        _cachedCmpFormInfo = std::move(_currentCmpFormInfo);
    _currentCmpFormInfo.reset();
}

void AdMobConsentManager::OnModuleInitialized(ModuleType module) {
    if (module != ModuleType::Analytics) return;
    // Only the analytics module matters here, so the handler disconnects after hearing of it once.
    _moduleInitialized.Disconnect();
    IConsentAnalytics* analytics = Analytics();
    if (_cachedCmpFormInfo && analytics) {
        analytics->SendCmpClosed(*_cachedCmpFormInfo);
        // Cleared after sending, so the record is not sent twice.
        _cachedCmpFormInfo.reset();
    }
}

// The flags kept here are untouched; the next `UpdateConsentStatus` recomputes whether the initial
// form is passed.
void AdMobConsentManager::ResetConsentStatus() {
    if (_client) _client->Reset();
}

} // namespace quendel
