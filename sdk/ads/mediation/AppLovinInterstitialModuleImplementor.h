/*
 * Fills in the interstitial side of the shared full-screen module: it names the format, forwards
 * the pre-bid calls to the adapter's interstitial methods and turns the close into events and a
 * new load.
 */
#pragma once

#include "sdk/ads/mediation/AppLovinFullScreenModule.h"

namespace quendel {

/// The mediation service's interstitial module: every close counts as fully watched, and the
/// next interstitial loads at once.
class AppLovinInterstitialModuleImplementor final
    : public AppLovinFullScreenModule<GenericInterstitialModule<AppLovinAdvertisingServiceImplementor>,
                                      IAppLovinCustomInterAdapter> {
public:
    bool IsInterstitialAvailable() const override { return IsReadyToShow(); }
    void ShowInterstitial(const std::string& placement) override { ShowThroughClient(placement); }
    void LoadInterstitial() { Load(); }

protected:
    pr::clients::AdFormat Format() const override { return pr::clients::AdFormat::Interstitial; }
    bool IsRequested(const IAppLovinCustomInterAdapter& adapter) const override {
        return adapter.IsInterRequested();
    }
    pr::Task<void> Request(IAppLovinCustomInterAdapter& adapter, const std::string& adUnitId) override {
        return adapter.RequestInterAd(adUnitId);
    }
    void OnHidden(const pr::clients::MediationAdInfo& info) override {
        auto record = Record(AdActionResultType::Unknown, info);
        // Both events get the same record, with the watch reported before the hide. The load comes
        // after them because it clears the availability flag and can report a new request.
        Invoke_OnAdFullyWatch(record);
        Invoke_OnAdHide(record);
        LoadInterstitial();
    }
};

} // namespace quendel
