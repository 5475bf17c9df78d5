#pragma once

#include "sdk/ads/AdvertisingControllerBase.h"
#include "sdk/ads/IAdActionParams.h"
#include "sdk/core/SdkEvent.h"

#include <string>

namespace quendel {

/// The ad manager as the facade, the mediator and the debug panel see it.
class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;
    virtual SdkEvent<const IAdActionParams&>& OnAdRespond() = 0;
    virtual SdkEvent<const IAdActionParams&>& OnAdTryShow() = 0;
    virtual SdkEvent<const IAdActionParams&>& OnAdOpened() = 0;
    virtual SdkEvent<const IAdActionParams&>& OnAdClosed() = 0;
    virtual SdkEvent<const IAdActionParams&>& OnAdClicked() = 0;
    virtual SdkEvent<const IAdActionParams&>& OnAdsFullyWatch() = 0;
    virtual void Initialize() = 0;
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    /// None when the type's controller is missing.
    virtual std::optional<std::string> GetPlacementForAdType(AdType adType) = 0;
    virtual void TryShowAdByModule(AdType adType, const std::string& placement,
                                   AdActionCallback callback) = 0;
    virtual void TryHideAdByModule(AdType adType, AdActionCallback callback) = 0;
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsInitialized() const = 0;
};

/// The manager's own settings.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
};

class AdvertisingManagerSettings final : public IAdvertisingManagerSettings {
public:
    explicit AdvertisingManagerSettings(bool isTrackingEnabled = false)
        : _isTrackingEnabled(isTrackingEnabled) {}
    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }

private:
    bool _isTrackingEnabled;
};

/// The lock reasons of the in-app web view and the consent form.
namespace AdvertisingConstants {
inline constexpr const char* WebViewLockReason = "DisplayWebView";
inline constexpr const char* ConcentFormLockReason = "DisplayCMP";
} // namespace AdvertisingConstants

} // namespace quendel
