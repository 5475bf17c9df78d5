/*
 * Gives the shared full-screen logic its interstitial names and supplies the two hooks it calls:
 * one to test a module, one to show on it.
 */
#pragma once

#include "sdk/ads/FullScreenAdController.h"
#include "sdk/ads/InterstitialModuleImplementor.h"

namespace quendel {

/// The interstitial controller.
class InterstitialController final : public FullScreenAdController<InterstitialModuleImplementor> {
public:
    // On false, info is null only when there are no modules; otherwise it points to the last one
    // asked, so test the result and not the pointer.
    bool IsInterstitialAvailable(const AdvertisingServiceInfo<InterstitialModuleImplementor>*& info,
                                 const std::string& placement) {
        return IsAvailable(info, placement);
    }
    void ShowInterstitial(const std::string& placement, AdActionCallback callback) {
        Show(placement, std::move(callback));
    }
    // Answers the callback with Error and logs the line; the showing state does not change.
    void HideInterstitial(const AdActionCallback& callback) {
        Hide(callback, "HideInterstitial method for IInterstitial not implemented");
    }

protected:
    bool IsModuleAvailable(InterstitialModuleImplementor& module) const override {
        return module.IsInterstitialAvailable();
    }
    void ShowOn(InterstitialModuleImplementor& module, const std::string& placement) override {
        module.ShowInterstitial(placement);
    }
};

} // namespace quendel
