/*
 * Starts the Facebook SDK and reports the result. Initialize only begins the start; the outcome is
 * given from the client's Init callback, or at once as failed when there is no client hub.
 */
#include "sdk/analytics/providers/facebook/FacebookAnalyticsService.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/facebook/FacebookClient.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

#include <limits>

namespace quendel {

int FacebookAnalyticsService::Priority() const { return std::numeric_limits<int>::max(); }

void FacebookAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    Quendel::Logger().LogInfo("Initialize Facebook");
    pr::clients::ClientHub* clients = SdkEnvironment::Clients();
    if (!clients) {
        Quendel::Logger().LogError("Facebook SDK is not initialized");
        InvokeOnServiceInitialized(InitializationStatus::Failed);
        return;
    }
    pr::clients::FacebookClient& client = clients->Facebook();
    // The callback refers to this service and the client without owning them, so both must still
    // exist when it runs.
    client.Init([this, &client, isTrackingEnabled] {
        Quendel::Logger().LogInfo("Enable Facebook Core LDU");
        // Limited data use and the tracking flags are set before ActivateApp, so they are in place
        // for the activation.
        client.SetDataProcessingOptions({"LDU"}, 0, 0);
        client.SetAdvertiserTrackingEnabled(isTrackingEnabled);
        client.SetAdvertiserIdCollectionEnabled(isTrackingEnabled);
        if (client.IsInitialized()) {
            client.ActivateApp();
            InvokeOnServiceInitialized(InitializationStatus::Success);
        } else {
            Quendel::Logger().LogError("Facebook SDK is not initialized");
            InvokeOnServiceInitialized(InitializationStatus::Failed);
        }
    });
}

// The name and properties are dropped; the call leaves only an error in the log.
void FacebookAnalyticsService::SendEvent(const std::string&, const JsonMap*) {
    Quendel::Logger().LogError("Facebook Analytics event sending not supported");
}

} // namespace quendel
