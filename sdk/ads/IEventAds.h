#pragma once

#include "sdk/ads/AbstractAdActionParams.h"
#include "sdk/core/SdkEvent.h"

#include <memory>
#include <string>

namespace quendel {

/// The record handed between a module and its controller; the module made it and may keep it.
using AdRecord = std::shared_ptr<AbstractAdActionParams>;

/// An ad-type module of a mediation service: its events and the operations that raise them.
class IEventAds {
public:
    virtual ~IEventAds() = default;
    virtual SdkEvent<AbstractAdActionParams&>& OnImpressionDataReceive() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdRequested() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdRespond() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdTryShow() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdOpened() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdClosed() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdClick() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdFullyWatch() = 0;
    virtual SdkEvent<AbstractAdActionParams&>& OnAdNeeded() = 0;
    virtual void Invoke_OnImpressionDataReceive(AdRecord record) = 0;
    virtual void Invoke_OnAdRequested(AdRecord record) = 0;
    virtual void Invoke_OnAdRespond(AdRecord record) = 0;
    virtual void Invoke_OnAdTryShow(AdRecord record) = 0;
    virtual void Invoke_OnAdShow(AdRecord record) = 0;
    virtual void Invoke_OnAdHide(AdRecord record) = 0;
    virtual void Invoke_OnAdClick(AdRecord record) = 0;
    virtual void Invoke_OnAdFullyWatch(AdRecord record) = 0;
    virtual void Invoke_OnAdNeeded(AdRecord record) = 0;
};

class IBanner {
public:
    virtual ~IBanner() = default;
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placement) = 0;
};

/// A module that its service starts once the mediation client has started.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

} // namespace quendel
