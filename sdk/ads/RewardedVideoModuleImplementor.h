#pragma once

#include "platform/tasks/Flows.h"
#include "sdk/ads/EventAdsImplementor.h"

namespace quendel {

/// The base of rewarded-video modules: a close waits up to `FullyWatchEventDelay` real seconds for
/// a reward that the mediation client reports late, so the reward always comes before the close.
class RewardedVideoModuleImplementor : public EventAdsImplementor, public IRewardedVideo {
public:
    static constexpr double FullyWatchEventDelay = 0.5;

    ~RewardedVideoModuleImplementor() override;
    AdType GetAdType() const override { return AdType::RewardedVideo; }
    void ShowVideo(const std::string& placement) override { cachedPlacement = placement; }
    void Invoke_OnAdNeeded(AdRecord record) override;
    void Invoke_OnAdHide(AdRecord record) override;
    /// A reward during the close's wait ends the wait at once.
    void Invoke_OnAdFullyWatch(AdRecord record) override;

private:
    void EndWait();

    pr::RoutineHandle _fullyWatchEventWaiter;
    AdRecord _waitingClose;
};

} // namespace quendel
