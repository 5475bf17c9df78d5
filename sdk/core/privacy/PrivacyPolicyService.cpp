/*
 * Keeps the player's two acceptances as integer flags in the preferences and runs the start-up
 * consent sequence around them. InitializeGDPR finds its helpers, readies the consent manager,
 * shows the privacy window and then lets the manager show its own form. The window does not report
 * back to the waiting task: ShowGdpr waits on the stored flags, so AcceptPrivacyPolicy and
 * AcceptTcfPrivacyPolicy are what lets it go on. The settings come from ResolveDependencies, the
 * other helpers only from InitializeGDPR.
 */
#include "sdk/core/privacy/PrivacyPolicyService.h"

#include "platform/loop/Engine.h"
#include "platform/prefs/IPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"
#include "sdk/core/IInitObserver.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/privacy/IConsentManager.h"
#include "sdk/core/privacy/IWebPresenter.h"
#include "sdk/core/privacy/PrivacyWindowLayout.h"
#include "sdk/core/settings/Settings.h"
#include "sdk/core/utilities/CoroutineRunner.h"

namespace quendel {

void PrivacyPolicyService::ResolveDependencies(DependencyInjection::ServiceLocator& locator) {
    _privacyPolicySettings = locator.Resolve<PrivacyPolicySettings>();
}

std::string PrivacyPolicyService::PrivacyPolicyLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->_androidPrivacyPolicyLink : "";
}
std::string PrivacyPolicyService::TermsOfUseLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->_androidTermsLink : "";
}
bool PrivacyPolicyService::IsGdprAccepted() const {
    return SdkEnvironment::Preferences().GetInt(GdprKey, 0) != 0;
}
bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return SdkEnvironment::Preferences().GetInt(TcfGdprKey, 0) != 0;
}
bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    // Resolved on each call and not read from _consentManager, so the answer does not depend on
    // InitializeGDPR having run. With no manager, or once the flag is stored, nothing is needed.
    IConsentManager* consent = Quendel::GetServiceLocator().Resolve<IConsentManager>();
    return !IsTcfGdprAccepted() && consent && consent->IsUserConsentMutable();
}
void PrivacyPolicyService::AcceptPrivacyPolicy() { SdkEnvironment::Preferences().SetInt(GdprKey, 1); }
void PrivacyPolicyService::AcceptTcfPrivacyPolicy() { SdkEnvironment::Preferences().SetInt(TcfGdprKey, 1); }
void PrivacyPolicyService::OpenPrivacyPolicyLink() {
    // The presenter is null until InitializeGDPR has resolved it; before that the call does
    // nothing.
    if (_webPresenter) _webPresenter->Show(PrivacyPolicyLink());
}
void PrivacyPolicyService::OpenTermsOfUseLink() {
    if (_webPresenter) _webPresenter->Show(TermsOfUseLink());
}

bool PrivacyPolicyService::IsWaitingForPlayer() const {
    return _isWindowOpen || (_consentManager && _consentManager->IsFormWaitingForPlayer());
}

pr::GameObject* PrivacyPolicyService::CreateWindow() const {
    const std::string name = _privacyPolicySettings ? _privacyPolicySettings->_privacyPolicyPrefab : "";
    pr::Engine* engine = pr::Engine::TryCurrent();
    // An unset name, a missing engine, an unknown template and a failed instantiation all fall
    // through to the built-in window, so the caller gets a window in each case.
    if (engine && !name.empty() && engine->Scenes().Templates().Has(name))
        if (pr::GameObject* window = engine->Scenes().Templates().Instantiate(name)) return window;
    // The player must still be asked: the built-in window shows the same texts.
    Quendel::Logger().LogWarning("The privacy window template \"" + name +
                                 "\" cannot be made; the built-in window is shown instead");
    return &PrivacyWindowLayout::BuildMinimal();
}

pr::Task<void> PrivacyPolicyService::ShowGdpr() {
    // Both conditions must hold: a player with GdprKey 1 and TcfGdprKey 0 is asked again while the
    // manager reports the consent as mutable.
    auto accepted = [this] { return IsGdprAccepted() && !IsTcfGdprNeeded(); };
    if (accepted()) co_return;
    Quendel::Logger().LogInfo("Request GDPR");
    const float start = _initObserver ? _initObserver->CurrentTime() : 0;
    // Held through a Ref because the wait can be long; the window is fetched again afterwards and
    // destroyed only if it is still there.
    pr::Ref<pr::GameObject> window(CreateWindow());
    // Set before the task suspends, so IsWaitingForPlayer is true for the whole wait.
    _isWindowOpen = true;
    // The player decides: no bound.
    co_await pr::WaitUntil(accepted);
    _isWindowOpen = false;
    if (pr::GameObject* open = window.Get()) open->Destroy();
    if (_initObserver)
        _initObserver->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", start, true);
}

pr::Task<void> PrivacyPolicyService::InitializeGDPR() {
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    _consentManager = locator.Resolve<IConsentManager>();
    _webPresenter = locator.Resolve<IWebPresenter>();
    _initObserver = locator.Resolve<IInitObserver>();
    // With no consent manager there is no form to load or show, and the privacy window is the
    // whole sequence.
    if (!_consentManager) {
        co_await ShowGdpr();
        co_return;
    }
    // Awaited first, because the mutability asked for below, and again inside ShowGdpr, comes from
    // the manager.
    co_await _consentManager->Initialize();
    // The form loads on the runner without being awaited, so loading can go on while the player
    // reads the privacy window.
    if (_consentManager->IsUserConsentMutable())
        if (ICoroutineRunner* runner = locator.Resolve<ICoroutineRunner>())
            runner->Run(_consentManager->LoadConsentForm());
    co_await ShowGdpr();
    // Comes after ShowGdpr has finished, so the form and the privacy window do not wait for the
    // player at the same time.
    co_await _consentManager->ShowInitialConsentForm();
}

} // namespace quendel
