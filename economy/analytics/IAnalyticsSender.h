#pragma once

#include "economy/analytics/AnalyticsPurchaseReports.h"
#include "foundation/utilities/json/JsonValue.h"

#include <string>

/// Where the analytics wrapper hands its events. Each call gets its own copy of the properties, so
/// a sender may keep or change them without touching the next event's.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual void SendEvent(const std::string& eventName, JsonMap properties, bool isSendToOstrel,
                           bool isSendToAppMetrica) = 0;
    /// `properties` holds "level_number" and "level_id".
    virtual void NotifyLevelStart(JsonMap properties) = 0;
    virtual void NotifyLevelCompleted(JsonMap properties, bool completed) = 0;
    virtual void PurchaseSuccess(const AnalyticsPurchaseSuccess& purchase) = 0;
    virtual void StoreShow() = 0;
    virtual void PurchaseInitiate(const AnalyticsPurchaseInitiate& purchase) = 0;
    virtual void PurchaseError(const AnalyticsPurchaseError& purchase) = 0;
};
