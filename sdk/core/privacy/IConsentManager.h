#pragma once

#include "platform/tasks/Task.h"
#include "sdk/core/SdkEvent.h"

#include <string>

namespace quendel {

/// The consent-management step after the privacy window: the consent platform's status and forms.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;
    virtual SdkEvent<>& OnConsentStatusUpdate() = 0;
    virtual SdkEvent<>& OnConsentFormShowed() = 0;
    virtual SdkEvent<>& OnConsentFormClosed() = 0;
    virtual std::string PluginVersion() const = 0;
    virtual bool IsUserConsentRequired() const = 0;
    /// Status Required or Obtained: the player's consent can be asked or changed.
    virtual bool IsUserConsentMutable() const = 0;
    /// False until the consent platform has answered a status update (status Unknown).
    virtual bool IsConsentStatusKnown() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual pr::Task<void> Initialize() = 0;
    virtual pr::Task<void> LoadConsentForm() = 0;
    virtual pr::Task<void> ShowInitialConsentForm() = 0;
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;
    /// True while a form is on screen and only the player can close it.
    virtual bool IsFormWaitingForPlayer() const = 0;
};

} // namespace quendel
