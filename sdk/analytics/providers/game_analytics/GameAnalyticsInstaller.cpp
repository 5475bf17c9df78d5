/*
 * Reports completed purchases to GameAnalytics as business events. Configure hands the installer
 * to the service locator, the installer adds one purchase adapter to the purchase fan-out, and
 * that adapter turns the localized price text into a whole number before it calls the client.
 */
#include "sdk/analytics/providers/game_analytics/GameAnalyticsInstaller.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/clients/game_analytics/GameAnalyticsClient.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/logging/ILogger.h"

#include <limits>

namespace quendel {

// Currency signs, separators and spaces are skipped, so "$12.34" runs through 1, 12, 123 and ends
// at 1234.
std::optional<std::int32_t> GameAnalyticsInAppPurchases::Amount(const std::string& localizedPrice) {
    std::int64_t amount = 0;
    for (char c : localizedPrice) {
        if (c < '0' || c > '9') continue;
        amount = amount * 10 + (c - '0');
        // Checked after each digit, so amount is at most 2147483647 before the next multiplication
        // and the 64-bit sum cannot overflow. "2147483647" passes, while "2147483648" gives none.
        if (amount > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(amount);
}

void GameAnalyticsInAppPurchases::LogPurchaseSuccess(const std::string& placement, const std::string&,
                                                     const std::string& productId, const std::string&,
                                                     const std::string& productType,
                                                     const std::string& currencyCode,
                                                     const std::string& localizedPrice, const std::string&) {
    // Only the localized price counts here; the transaction id, product name and real price are
    // unnamed parameters and are not reported.
    const std::optional<std::int32_t> amount = Amount(localizedPrice);
    if (!amount) {
        // A clamped or wrapped amount would be a false revenue figure: the event is not sent.
        Quendel::Logger().LogError("GameAnalytics: the amount of " + productId + " (" + localizedPrice +
                                   ") does not fit a 32-bit business event; it is not sent");
        return;
    }
    // Without a client hub no business event is sent, but the log entry below is still written.
    if (pr::clients::ClientHub* clients = SdkEnvironment::Clients())
        clients->GameAnalytics().NewBusinessEvent(currencyCode, *amount, productType, productId, placement);
    Quendel::Logger().LogEvent("GameAnalytics", "Item purchased (productId: " + productId + ")",
                               std::string_view());
}

void GameAnalyticsInstaller::InstallAnalyticsIap(IAnalyticsInAppPurchasesService& purchasesService) {
    purchasesService.AddAnalyticsInAppPurchases(std::make_shared<GameAnalyticsInAppPurchases>());
}

void GameAnalyticsConfiguration::Configure() {
    Quendel::GetServiceLocator().AddInstaller(std::make_unique<GameAnalyticsInstaller>());
}

} // namespace quendel
