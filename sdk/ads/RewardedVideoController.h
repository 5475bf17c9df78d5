/*
 * Puts rewarded-video names on the shared full-screen controller. The public methods forward to
 * the base's IsAvailable, Show and Hide, while the two protected overrides work the other way:
 * through them the base asks one module whether it has a video and starts the video there.
 */
#pragma once

#include "sdk/ads/FullScreenAdController.h"
#include "sdk/ads/RewardedVideoModuleImplementor.h"

namespace quendel {

/// The rewarded-video controller.
class RewardedVideoController final : public FullScreenAdController<RewardedVideoModuleImplementor> {
public:
    bool IsRewardedVideoAvailable(const AdvertisingServiceInfo<RewardedVideoModuleImplementor>*& info,
                                  const std::string& placement) {
        return IsAvailable(info, placement);
    }
    void ShowVideo(const std::string& placement, AdActionCallback callback) {
        Show(placement, std::move(callback));
    }
    void HideRewardedVideo(const AdActionCallback& callback) {
        // This text goes to Hide with the callback.
        Hide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
    }

protected:
    bool IsModuleAvailable(RewardedVideoModuleImplementor& module) const override {
        return module.IsVideoAvailable();
    }
    void ShowOn(RewardedVideoModuleImplementor& module, const std::string& placement) override {
        module.ShowVideo(placement);
    }
};

} // namespace quendel
