#pragma once

#include "sdk/ads/EventAdsImplementor.h"

namespace quendel {

/// The base of interstitial modules.
class InterstitialModuleImplementor : public EventAdsImplementor, public IInterstitial {
public:
    AdType GetAdType() const override { return AdType::Interstitial; }
    void ShowInterstitial(const std::string& placement) override { cachedPlacement = placement; }
    /// A "needed" report says NotAvailable when no ad is ready.
    void Invoke_OnAdNeeded(AdRecord record) override;
};

} // namespace quendel
