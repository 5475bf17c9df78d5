#pragma once

#include "sdk/ads/mediation/AppLovinFullScreenModule.h"

namespace quendel {

/// The mediation service's rewarded module: fully watched only when the client reports the
/// reward; the next video loads once the close has been handled all the way up.
class AppLovinRewardedVideoModuleImplementor final
    : public AppLovinFullScreenModule<GenericRewardedVideoModule<AppLovinAdvertisingServiceImplementor>,
                                      IAppLovinCustomRewardedAdapter> {
public:
    void Initialize() override {
        AppLovinFullScreenModule::Initialize();
        // After the controller's handler, so the reload follows the close's whole road.
        Connect(OnAdClosed().Add([this](AbstractAdActionParams& record) {
            if (record.GetAdType() == AdType::RewardedVideo) LoadRewardedAd();
        }));
    }
    bool IsVideoAvailable() const override { return IsReadyToShow(); }
    void ShowVideo(const std::string& placement) override { ShowThroughClient(placement); }
    void LoadRewardedAd() { Load(); }

protected:
    pr::clients::AdFormat Format() const override { return pr::clients::AdFormat::Rewarded; }
    bool IsRequested(const IAppLovinCustomRewardedAdapter& adapter) const override {
        return adapter.IsRewardedRequested();
    }
    pr::Task<void> Request(IAppLovinCustomRewardedAdapter& adapter, const std::string& adUnitId) override {
        return adapter.RequestRewardedAd(adUnitId);
    }
    void OnHidden(const pr::clients::MediationAdInfo& info) override {
        Invoke_OnAdHide(Record(AdActionResultType::Unknown, info));
    }
    void SubscribeFormatCallbacks(pr::clients::AdFormatEvents& events) override {
        Connect(events.rewardReceived.Connect(
            [this](const std::string&, const pr::clients::MediationAdInfo& info) {
                Invoke_OnAdFullyWatch(Record(AdActionResultType::Unknown, info));
            }));
    }
};

} // namespace quendel
