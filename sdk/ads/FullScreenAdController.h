#pragma once

#include "sdk/ads/AdvertisingController.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

#include <string>

namespace quendel {

/// What the interstitial and the rewarded controller share: availability over the modules in
/// start order, the show, and the hide that a full-screen module cannot do.
template <class T> class FullScreenAdController : public AdvertisingController<T> {
protected:
    /// Asks each module in turn (each question is an ad-needed report); the first ready one wins.
    bool IsAvailable(const AdvertisingServiceInfo<T>*& info, const std::string& placement) {
        info = nullptr;
        for (const AdvertisingServiceInfo<T>& entry : this->advertisingServiceInfos) {
            entry.controlledElement->AdNeeded(placement);
            info = &entry;
            if (IsModuleAvailable(*entry.controlledElement)) return true;
        }
        return false;
    }
    void Show(const std::string& placement, AdActionCallback callback) {
        const AdvertisingServiceInfo<T>* info = nullptr;
        const bool available = IsAvailable(info, placement);
        if (this->_isShowing || this->advertisingServiceInfos.empty()) {
            this->Answer(callback, AdActionResultType::NotAvailable);
            return;
        }
        this->advertisingHideCallback = std::move(callback);
        this->SetAdvertisingPlacement(placement);
        if (!available) {
            this->AnswerStoredCallback(AdActionResultType::NotAvailable);
            return;
        }
        this->_isShowing = true;
        ShowOn(*info->controlledElement, placement);
    }
    /// No module can take a full-screen ad down; the ad stays on screen and counts as showing.
    void Hide(const AdActionCallback& callback, const char* errorLine) {
        this->Answer(callback, AdActionResultType::Error);
        Quendel::Logger().LogError(errorLine);
    }
    virtual bool IsModuleAvailable(T& module) const = 0;
    virtual void ShowOn(T& module, const std::string& placement) = 0;
};

} // namespace quendel
