#pragma once

#include "foundation/utilities/events/Callback.h"
#include "meta/rewards/RewardConfig.h"

/// What the single-reward popup is opened with: it waits `DelayToShowInSec`, shows the bundle and
/// runs `ActionAcquireReward`, which grants it.
struct AcquireSingleRewardPopupContext {
    static constexpr const char* PopupId = "AcquireSingleRewardPopup";

    float DelayToShowInSec = 0.0f;
    RewardConfig Reward;
    Callback<void()> ActionAcquireReward;
};
