/*
 * Orders the end of a rewarded video. A close with no reward yet is parked in _waitingClose, and
 * either the delay or the reward releases it through EndWait.
 */
#include "sdk/ads/RewardedVideoModuleImplementor.h"

#include "sdk/ads/RoutineStop.h"
#include "sdk/core/utilities/CoroutineRunner.h"

namespace quendel {

RewardedVideoModuleImplementor::~RewardedVideoModuleImplementor() {
    StopRoutineIfEngineRuns(_fullyWatchEventWaiter);
}

void RewardedVideoModuleImplementor::Invoke_OnAdNeeded(AdRecord record) {
    if (!IsVideoAvailable()) record->SetActionResultType(AdActionResultType::NotAvailable);
    EventAdsImplementor::Invoke_OnAdNeeded(std::move(record));
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(AdRecord record) {
    if (isFullyWatched || !CoroutineRunner()) {
        RaiseClosed(*record);
        return;
    }
    if (_waitingClose) EndWait();
    _waitingClose = std::move(record);
    // With the close at 0 s and the reward at 0.2 s, the close follows at 0.2 s; with no reward it
    // follows at 0.5 s.
    _fullyWatchEventWaiter = CoroutineRunner()->Run(FullyWatchEventDelay, [this] {
        _fullyWatchEventWaiter = {};
        EndWait();
    });
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(AdRecord record) {
    EventAdsImplementor::Invoke_OnAdFullyWatch(std::move(record));
    if (!_waitingClose) return;
    if (_fullyWatchEventWaiter) CoroutineRunner()->Stop(_fullyWatchEventWaiter);
    _fullyWatchEventWaiter = {};
    EndWait();
}

void RewardedVideoModuleImplementor::EndWait() {
    // The member is emptied before the event, so a handler that calls back in finds no parked
    // close.
    AdRecord close = std::move(_waitingClose);
    _waitingClose.reset();
    if (close) RaiseClosed(*close);
}

} // namespace quendel
