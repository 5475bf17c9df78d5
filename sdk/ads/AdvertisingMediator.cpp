/*
 * Turns the show and close events of the web view and the consent form into lock and unlock calls
 * on the ad manager. Each lock adds one reason and each unlock removes one, so if the web view
 * closes while the consent form is still open, the ads stay locked. The subscriptions last as long
 * as the mediator, which must therefore be kept alive.
 */
#include "sdk/ads/AdvertisingMediator.h"

#include "sdk/ads/IAdvertisingManager.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/privacy/IConsentManager.h"
#include "sdk/core/privacy/IWebPresenter.h"

namespace quendel {

AdvertisingMediator::AdvertisingMediator() {
    // The cast gives null when there is no presenter or it is not a web view; that source is then
    // skipped.
    if (auto* webView = dynamic_cast<IWebView*>(Quendel::WebPresenter())) {
        _connections.emplace_back(
            webView->OnShowed().Add([this] { Lock(AdvertisingConstants::WebViewLockReason); }));
        _connections.emplace_back(
            webView->OnClosed().Add([this] { Unlock(AdvertisingConstants::WebViewLockReason); }));
    }
    if (IConsentManager* consent = Quendel::ServiceLocator().Resolve<IConsentManager>()) {
        _connections.emplace_back(consent->OnConsentFormShowed().Add(
            [this] { Lock(AdvertisingConstants::ConcentFormLockReason); }));
        _connections.emplace_back(consent->OnConsentFormClosed().Add(
            [this] { Unlock(AdvertisingConstants::ConcentFormLockReason); }));
    }
}

// Resolved on first need and then kept; a failed lookup is tried again at the next event.
IAdvertisingManager* AdvertisingMediator::Manager() {
    if (!_advertisingManager) _advertisingManager = Quendel::ServiceLocator().Resolve<IAdvertisingManager>();
    return _advertisingManager;
}

void AdvertisingMediator::Lock(const char* reason) {
    if (IAdvertisingManager* manager = Manager()) {
        manager->LockAd(AdType::Banner, reason);
        manager->LockAd(AdType::Interstitial, reason);
    }
}

void AdvertisingMediator::Unlock(const char* reason) {
    if (IAdvertisingManager* manager = Manager()) {
        manager->UnlockAd(AdType::Banner, reason);
        manager->UnlockAd(AdType::Interstitial, reason);
    }
}

} // namespace quendel
