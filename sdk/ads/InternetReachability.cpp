/*
 * Asks for the client hub on each call and keeps no result; the null check must come before the
 * query.
 */
#include "sdk/ads/InternetReachability.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/reachability/ReachabilityClient.h"
#include "sdk/core/SdkEnvironment.h"

namespace quendel {

bool IsInternetReachable() {
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    return !clients || clients->Reachability().IsOnline();
}

} // namespace quendel
