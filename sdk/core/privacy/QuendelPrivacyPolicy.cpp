/*
 * Gives the game static access to the consent manager and the privacy service, and forwards the
 * manager's closed forms to an event of its own. Both services are looked up in the locator on
 * first use and remembered until Reset. Calls made while a service cannot be found do nothing, or
 * answer false. Setup has to run before initialization starts, because it hooks into that moment.
 */
#include "sdk/core/privacy/QuendelPrivacyPolicy.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"
#include "sdk/core/privacy/IConsentManager.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"
#include "sdk/core/privacy/PrivacyPolicyTexts.h"

namespace quendel {

namespace {
// Returned by reference to the pointer, so that the lookup and Reset can assign it.
IConsentManager*& FoundConsentManager() {
    static IConsentManager* found = nullptr;
    return found;
}
IPrivacyPolicyService*& FoundPrivacyService() {
    static IPrivacyPolicyService* found = nullptr;
    return found;
}
} // namespace

IConsentManager* QuendelPrivacyPolicy::ConsentManager() {
    // Only a found manager is remembered; after a null result the next call asks the locator
    // again. The pointer is not owned, so Reset must run before a new set of services is used.
    if (!FoundConsentManager())
        FoundConsentManager() = Quendel::GetServiceLocator().Resolve<IConsentManager>();
    return FoundConsentManager();
}

IPrivacyPolicyService* QuendelPrivacyPolicy::PrivacyService() {
    if (!FoundPrivacyService())
        FoundPrivacyService() = Quendel::GetServiceLocator().Resolve<IPrivacyPolicyService>();
    return FoundPrivacyService();
}

bool QuendelPrivacyPolicy::IsConsentFormAvailable() {
    IConsentManager* consent = ConsentManager();
    return consent && consent->IsConsentFormAvailable();
}
void QuendelPrivacyPolicy::ShowUpdateConsentForm() {
    if (IConsentManager* consent = ConsentManager()) consent->TryShowUpdateConsentForm();
}
void QuendelPrivacyPolicy::ShowPrivacyPolicy() {
    if (IPrivacyPolicyService* service = PrivacyService()) service->OpenPrivacyPolicyLink();
}
void QuendelPrivacyPolicy::ShowTermsOfUse() {
    if (IPrivacyPolicyService* service = PrivacyService()) service->OpenTermsOfUseLink();
}
void QuendelPrivacyPolicy::ResetConsentFormStatus() {
    if (IConsentManager* consent = ConsentManager()) consent->ResetConsentStatus();
}

SdkEvent<>& QuendelPrivacyPolicy::OnConsentFormClosed() {
    static SdkEvent<> event{"QuendelPrivacyPolicy.OnConsentFormClosed handler"};
    return event;
}

void QuendelPrivacyPolicy::Setup() {
    // The earlier callback is copied and called first, so hooks set before this one keep working.
    // Each call to Setup adds another link, and two calls would forward each closed form twice.
    std::function<void()> previous = Quendel::OnInitializationStarted;
    Quendel::OnInitializationStarted = [previous] {
        if (previous) previous();
        // Looked up when initialization starts and not in Setup, so the manager may be bound in
        // between.
        if (IConsentManager* consent = ConsentManager())
            consent->OnConsentFormClosed().Add([] {
                Quendel::Logger().LogInfo("CMP form closed.");
                OnConsentFormClosed().Invoke();
            });
    };
}

void QuendelPrivacyPolicy::Reset() {
    // Clears the remembered services and the game's handlers; the hook placed by Setup stays.
    FoundConsentManager() = nullptr;
    FoundPrivacyService() = nullptr;
    OnConsentFormClosed().Clear();
}

void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Configuration&, const PrivacyPolicyTexts& texts) {
    DependencyInjection::ServiceLocator& locator = Quendel::GetServiceLocator();
    // A bound set is refilled in place, so pointers already resolved to it see the new texts.
    // Otherwise a copy is bound, and the caller's object need not outlive the call.
    if (PrivacyPolicyTexts* bound = locator.Resolve<PrivacyPolicyTexts>())
        bound->FillTexts(texts);
    else
        locator.Bind<PrivacyPolicyTexts>().FromInstance(std::make_unique<PrivacyPolicyTexts>(texts));
}

} // namespace quendel
