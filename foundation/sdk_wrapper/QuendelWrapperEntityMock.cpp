/*
 * Answers each show with a detached task that waits `ShowDelayMilliseconds` and then raises the
 * matching event on the shared lists.
 */
#include "foundation/sdk_wrapper/QuendelWrapperEntityMock.h"

#include "platform/tasks/Flows.h"
#include "platform/tasks/Waits.h"

namespace {
// The weak pointer does not keep the lists alive during the delay; once locked, `alive` holds them
// until the callbacks return, even if one destroys the mock.
pr::Task<void> CloseInterstitialLater(std::weak_ptr<QuendelWrapperEntityMock::Lists> lists) {
    co_await pr::Delay(QuendelWrapperEntityMock::ShowDelayMilliseconds);
    if (auto alive = lists.lock()) alive->ActionAdClosed.Invoke(quendel::AdType::Interstitial);
}

pr::Task<void> RewardLater(std::weak_ptr<QuendelWrapperEntityMock::Lists> lists) {
    co_await pr::Delay(QuendelWrapperEntityMock::ShowDelayMilliseconds);
    if (auto alive = lists.lock()) alive->ActionRewardedVideoAdRewarded.Invoke();
}
} // namespace

void QuendelWrapperEntityMock::ShowInterstitialVideo(const std::string&) {
    pr::Forget(CloseInterstitialLater(_lists));
}

void QuendelWrapperEntityMock::ShowRewardVideo(const std::string&) { pr::Forget(RewardLater(_lists)); }
