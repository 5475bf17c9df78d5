#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quendel {

/// The game's way into the analytics module. Each domain service is taken from the SDK container
/// on first use and kept; while the module is not installed every report does nothing (one
/// warning per run says so).
class CommonEvents final {
public:
    static void LogStoreShow();
    static void LogOfferShow(const std::string& offerType, const std::string& offerName,
                             const std::string& productName);
    /// Prices become texts with two decimals (half to even), e.g. 1.5 gives "1.50".
    static void LogPurchaseInit(const std::string& placement, const std::string& productId,
                                const std::string& productName, const std::string& currencyCode,
                                float localizedPrice, float realPrice);
    static void LogPurchaseSuccess(const std::string& placement, const std::string& transactionId,
                                   const std::string& productId, const std::string& productName,
                                   const std::string& productType, const std::string& currencyCode,
                                   float localizedPrice, float realPrice);
    static void LogPurchaseError(const std::string& placement, const std::string& errorMessage,
                                 const std::string& productId, const std::string& productName,
                                 const std::string& currencyCode, float localizedPrice, float realPrice);

    static void NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data = {});
    static void NotifyLevelContinue(std::int32_t level, const std::string& levelId, const JsonMap& data = {});
    /// `completed` false reports a failed level.
    static void NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                                     const JsonMap& data = {});
    static void SendScreenShow(const std::string& screenName, std::optional<std::int32_t> levelNumber = {},
                               const JsonMap& parameters = {});
    static void SendScreenAction(const std::string& screenName, const std::string& screenAction,
                                 std::optional<std::int32_t> levelNumber = {},
                                 const JsonMap& parameters = {});

    static void AddCurrentCurrencyValue(const std::string& name, std::function<float()> getter);
    static void AddCurrencyIncome(const std::string& name, float value);
    static void AddCurrencyExpense(const std::string& name, float value);
    static void SetGameSpecificAction(const std::string& name, int count);

    /// Forgets the kept services (the SDK's end of run).
    static void Reset();
};

} // namespace quendel
