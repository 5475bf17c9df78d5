/*
 * Picks a service that has a banner ready, shows it and remembers which one it was, so that the
 * hide goes to the same service. A show request is answered at once if a banner is already up or
 * none is available; otherwise its callback waits for the opened report. The showing flag and the
 * active service are set and cleared together.
 */
#include "sdk/ads/BannerController.h"

#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

// The first ready service in list order wins. On success info points into the list, so it is valid
// only while the list is unchanged.
bool BannerController::IsBannerAvailable(const Info*& info) const {
    info = nullptr;
    for (const Info& entry : advertisingServiceInfos)
        if (entry.controlledElement->IsBannerAvailable()) {
            info = &entry;
            return true;
        }
    return false;
}

void BannerController::ShowBanner(const std::string& placement, AdActionCallback callback) {
    // An empty placement keeps the one stored before.
    if (!placement.empty()) SetAdvertisingPlacement(placement);
    ShowBanner(std::move(callback));
}

void BannerController::ShowBanner(AdActionCallback callback) {
    if (_isShowing) {
        // Answered here, so not kept for the opened report as well.
        Answer(callback, AdActionResultType::Success);
        return;
    }
    const Info* info = nullptr;
    if (!advertisingServiceInfos.empty() && IsBannerAvailable(info)) {
        // Callback, active service and flag are set before the call, so a service that reports the
        // opening immediately finds them in place.
        advertisingHideCallback = std::move(callback);
        activeBannerServiceInfo = *info;
        _isShowing = true;
        info->controlledElement->ShowBanner(AdvertisingPlacement());
        return;
    }
    Answer(callback, AdActionResultType::NotAvailable);
}

void BannerController::HideBanner(const AdActionCallback& callback) {
    if (!_isShowing) {
        Answer(callback, AdActionResultType::Success);
        return;
    }
    if (!activeBannerServiceInfo) {
        Answer(callback, AdActionResultType::Error);
        Quendel::Logger().LogInfo("No active banner showing");
        return;
    }
    _isShowing = false;
    // Copied and cleared before the service is called, so a nested hide sees no banner showing and
    // does not hide it twice.
    const Info active = *activeBannerServiceInfo;
    activeBannerServiceInfo.reset();
    active.controlledElement->HideBanner();
    Answer(callback, AdActionResultType::Success);
}

void BannerController::AdvertisingServiceOnAdOpened(AbstractAdActionParams& record) {
    // The common handling runs first, so listeners hear of the opening before the requester gets
    // its answer.
    HandleOpened(record);
    AnswerStoredCallback(record.ActionResultType());
}

} // namespace quendel
