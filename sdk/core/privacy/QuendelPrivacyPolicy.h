#pragma once

#include "sdk/core/SdkEvent.h"

namespace quendel {

class IConsentManager;
class IPrivacyPolicyService;
class PrivacyPolicyTexts;
struct Configuration;

/// The game's way to the consent form and the policy pages.
class QuendelPrivacyPolicy {
public:
    static bool IsConsentFormAvailable();
    static void ShowUpdateConsentForm();
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();
    static void ResetConsentFormStatus();
    /// Raised after the consent manager closes a form.
    static SdkEvent<>& OnConsentFormClosed();
    /// The load-time hook: follows the consent manager's closed forms once the SDK start begins.
    static void Setup();
    /// Forgets what it found (a new SDK run).
    static void Reset();

private:
    static IConsentManager* ConsentManager();
    static IPrivacyPolicyService* PrivacyService();
};

/// The game's way to replace the window's texts before it opens.
namespace PrivacyPolicyExtensions {
void SetPrivacyPolicyTexts(Configuration& configuration, const PrivacyPolicyTexts& texts);
}

} // namespace quendel
