/*
 * Passes a page address to the system browser's client when the client hub exists, and otherwise
 * writes the address to the log and opens nothing.
 */
#include "sdk/core/privacy/NativeWebPresenter.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/web_view/SystemBrowserClient.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

void NativeWebPresenter::Show(std::string_view url) {
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients()) {
        clients->Browser().Open(url);
        return;
    }
    Quendel::Logger().LogInfo("No browser is available; the page is " + std::string(url));
}

} // namespace quendel
