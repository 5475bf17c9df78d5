/*
 * Shows one web page at a time in the in-game view. Show opens the view and raises the showed
 * event; the view's close request later comes back through a callback, which resets the state,
 * raises the closed event and closes the client's view. The active flag and the address change
 * together.
 */
#include "sdk/core/privacy/InAppWebPresenter.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/web_view/WebViewClient.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/di/ServiceLocator.h"
#include "sdk/core/logging/ILogger.h"

#include <fmt/format.h>

namespace quendel {

void InAppWebPresenter::Start() {
    auto* orientation = Quendel::GetServiceLocator().Resolve<IScreenOrientationService>();
    if (!orientation) return;
    // The stand-in's panel follows the canvas; a real view would be given its new frame here.
    _sizeChanged = orientation->OnScreenSizeChanged().Add([](pr::Vector2) {});
}

void InAppWebPresenter::OnDestroy() {
    _sizeChanged.Disconnect();
    if (_isWebViewActive)
        if (pr::clients::ClientHub* clients = SdkEnvironment::Clients()) clients->WebView().Close();
}

void InAppWebPresenter::Show(std::string_view url) {
    // A second page is logged and dropped, not queued, while one is open.
    if (_isWebViewActive) {
        Quendel::Logger().LogInfo("Can't open url '" + std::string(url) +
                                  "', cause web view already displayed!");
        return;
    }
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    if (!clients) {
        Quendel::Logger().LogWarning("No web view is available; the page is " + std::string(url));
        return;
    }
    pr::clients::WebViewClient::Callbacks callbacks;
    callbacks.onCloseRequested = [this] { OnCloseRequested(); };
    callbacks.onLoadError = [this](int status, std::string message) { OnLoadError(status, message); };
    // State and event follow only a successful open, so a refused page leaves no address behind.
    if (!clients->WebView().Open(std::string(url), std::move(callbacks))) return;
    _url = std::string(url);
    _isWebViewActive = true;
    _onShowed.Invoke();
}

void InAppWebPresenter::OnCloseRequested() {
    // Reset before the event, so its handlers already see no active view and an empty address.
    _isWebViewActive = false;
    _url.clear();
    _onClosed.Invoke();
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients()) clients->WebView().Close();
}

void InAppWebPresenter::OnLoadError(int statusCode, const std::string& message) {
    // A failed load is only logged: the view still counts as active until its close request comes.
    Quendel::Logger().LogInfo(
        fmt::format("URL '{}' load failed with status '{}', error: '{}'", _url, statusCode, message));
}

} // namespace quendel
