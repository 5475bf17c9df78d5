/*
 * Base for the privacy tests: it turns the privacy module on and gives them ways to find the open
 * window, read its text, tap its button and look up stored flags.
 */
#pragma once

#include "platform/loop/Engine.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/privacy/PrivacyPolicyController.h"
#include "sdk/core/privacy/PrivacyPolicyService.h"
#include "sdk/core/privacy/PrivacyWindowLayout.h"
#include "tests/sdk/SdkFixture.h"

namespace sdk_test {

/// The SDK with its privacy module on and the window's template registered.
class PrivacyFixture : public SdkFixture {
protected:
    // Done in the constructor, so the values are in place before a derived SetUp or a test body
    // starts the SDK.
    PrivacyFixture() {
        Settings()._coreSettings._isPrivacyPolicyEnabled = true;
        Settings()._privacyPolicySettings._privacyPolicyPrefab = quendel::PrivacyWindowLayout::TemplateName;
        Settings()._privacyPolicySettings._androidPrivacyPolicyLink = "https://example.com/privacy";
        Settings()._privacyPolicySettings._androidTermsLink = "https://example.com/terms";
    }
    quendel::PrivacyPolicyController* Window() {
        // Searched anew on each call, so the result turns null once the window is gone. Don't keep
        // the pointer across frames.
        return GetEngine().Scenes().FindObjectOfType<quendel::PrivacyPolicyController>();
    }
    std::string Description() {
        // With no controller or no active window the text is empty, so a comparison fails instead
        // of the test crashing.
        quendel::PrivacyWindowView* view = Window() ? Window()->ActiveWindow() : nullptr;
        return view ? view->GetParts().descriptionText.Get()->GetText() : "";
    }
    /// Taps the open window's accept button through the pointer.
    void TapAccept() {
        // Needs an open window, so assert that Window() is not null before calling this.
        pr::Button* accept = Window()->ActiveWindow()->GetParts().acceptButton.Get();
        Tap(CenterOf(static_cast<pr::RectTransform&>(accept->GetTransform())));
    }
    // A missing key reads as 0, so 0 can mean that the flag was never written.
    int Stored(const char* key) { return Store().GetInt(key, 0); }
};

} // namespace sdk_test
