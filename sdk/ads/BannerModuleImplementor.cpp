/*
 * Holds back two banner events until they are due. A show request only sets a flag, and the next
 * successful response raises the opened event if the banner is ready. Impressions are queued to
 * the dispatcher, then raised at once after a recent response, or parked until a response or the
 * time limit releases them.
 */
#include "sdk/ads/BannerModuleImplementor.h"

#include "platform/loop/Time.h"
#include "sdk/ads/RoutineStop.h"
#include "sdk/core/utilities/CoroutineRunner.h"
#include "sdk/core/utilities/MainThreadDispatcher.h"

#include <algorithm>

namespace quendel {

// Timed waits capture a bare this, so they are stopped here; queued hand-overs see the cleared
// pointer or an expired one.
BannerModuleImplementor::~BannerModuleImplementor() {
    *_self = nullptr;
    for (const PendingImpression& pending : _impressionEventWaiters)
        StopRoutineIfEngineRuns(pending.wait);
}

double BannerModuleImplementor::SecondsSinceLastSuccessfulResponse() const {
    return pr::Time::RealtimeSinceStartup() - _lastSuccessfulResponseTime;
}

void BannerModuleImplementor::ShowBanner(const std::string& placement) {
    cachedPlacement = placement;
    _isBannerShowInvoked = true;
}

void BannerModuleImplementor::Invoke_OnAdRespond(AdRecord record) {
    EventAdsImplementor::Invoke_OnAdRespond(record);
    if (record->ActionResultType() != AdActionResultType::Success) return;
    _lastSuccessfulResponseTime = pr::Time::RealtimeSinceStartup();
    // Runs after the base has raised the respond event, so parked impressions reach listeners
    // behind the load they belong to.
    FlushImpressions();
    if (_isBannerShowInvoked) Invoke_OnAdShow(record);
}

// Raises opened once per showing: a reload while the banner is up returns early until a hide
// resets the flag.
void BannerModuleImplementor::Invoke_OnAdShow(AdRecord record) {
    if (_isBannerShown || !isBannerReadyToShow) return;
    record->SetPlacement(cachedPlacement);
    RaiseOpened(*record);
    _isBannerShown = true;
}

void BannerModuleImplementor::Invoke_OnAdHide(AdRecord record) {
    if (_isBannerShown) RaiseClosed(*record);
    _isBannerShown = false;
}

void BannerModuleImplementor::Invoke_OnImpressionDataReceive(AdRecord record) {
    std::weak_ptr<BannerModuleImplementor*> self = _self;
    MainThreadDispatcher::Enqueue([self, record] {
        if (auto alive = self.lock(); alive && *alive) (*alive)->StartImpression(record);
    });
}

void BannerModuleImplementor::StartImpression(AdRecord record) {
    // A response 0.3 s ago raises the impression now; one 0.8 s ago, or none yet (infinity), parks
    // it for 0.5 s. Without a runner nothing can wait.
    if (SecondsSinceLastSuccessfulResponse() <= ImpressionMaxWaitingThreshold || !CoroutineRunner()) {
        RaiseImpression(record);
        return;
    }
    PendingImpression pending{{}, record};
    pending.wait = CoroutineRunner()->Run(ImpressionMaxWaitingThreshold, [this, record] {
        auto found = std::find_if(_impressionEventWaiters.begin(), _impressionEventWaiters.end(),
                                  [&](const PendingImpression& entry) { return entry.record == record; });
        // The entry is matched by record pointer; if it has already left the list, it must not be
        // raised again.
        if (found == _impressionEventWaiters.end()) return;
        _impressionEventWaiters.erase(found);
        RaiseImpression(record);
    });
    _impressionEventWaiters.push_back(std::move(pending));
}

void BannerModuleImplementor::FlushImpressions() {
    // The list is emptied before raising, so a handler that parks a new impression does not
    // disturb this loop.
    std::vector<PendingImpression> due = std::move(_impressionEventWaiters);
    _impressionEventWaiters.clear();
    for (PendingImpression& pending : due) {
        CoroutineRunner()->Stop(pending.wait);
        RaiseImpression(pending.record);
    }
}

// The qualified call skips this class's own override, which would queue the record again.
void BannerModuleImplementor::RaiseImpression(const AdRecord& record) {
    EventAdsImplementor::Invoke_OnImpressionDataReceive(record);
}

} // namespace quendel
