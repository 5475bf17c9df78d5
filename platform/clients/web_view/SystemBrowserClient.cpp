/*
 * Journals each request to open an address, turns away those that UrlOpener refuses, and then
 * either logs the address or really opens it, as the scenario says.
 */
#include "platform/clients/web_view/SystemBrowserClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/device/UrlOpener.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace pr::clients {

SystemBrowserClient::SystemBrowserClient(ClientHub& hub) : _hub(hub), _journal(hub.MakeJournal(kName)) {}
SystemBrowserClient::~SystemBrowserClient() = default;

bool SystemBrowserClient::Open(std::string_view url) {
    _journal->Write("open", {{"url", url}});
    // The refusal check precedes the scenario flag, so log-only runs refuse the same addresses.
    if (const std::string refusal = UrlOpener::RefusalReason(url); !refusal.empty()) {
        Log::Warning(fmt::format("The link is not opened: {}", refusal));
        return false;
    }
    if (!_hub.GetScenario().Flag(kName, "open", false)) {
        Log::Info(fmt::format("The system browser would open {}", url));
        return true;
    }
    return OpenUrl(url);
}

} // namespace pr::clients
