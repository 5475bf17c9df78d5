#pragma once

#include "sdk/ads/AdvertisingController.h"
#include "sdk/ads/BannerModuleImplementor.h"

#include <optional>

namespace quendel {

/// The banner controller: one banner on screen at a time, from the first module that has one.
class BannerController final : public AdvertisingController<BannerModuleImplementor> {
public:
    using Info = AdvertisingServiceInfo<BannerModuleImplementor>;

    bool IsBannerAvailable(const Info*& info) const;
    void ShowBanner(const std::string& placement, AdActionCallback callback);
    void ShowBanner(AdActionCallback callback);
    void HideBanner(const AdActionCallback& callback);

protected:
    void AdvertisingServiceOnAdOpened(AbstractAdActionParams& record) override;

private:
    /// A copy: the list of entries may grow while the banner is up.
    std::optional<Info> activeBannerServiceInfo;
};

} // namespace quendel
