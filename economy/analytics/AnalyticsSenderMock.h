#pragma once

#include "economy/analytics/IAnalyticsSender.h"

/// A sender that sends nothing, for set-ups without the SDK. The game itself never makes one.
class AnalyticsSenderMock final : public IAnalyticsSender {
public:
    static constexpr const char* EventGameStartLevel = "game_start_level";
    static constexpr const char* EventGameCompleteLevel = "game_complete_level";
    static constexpr const char* EventGameFailLevel = "game_fail_level";

    void SendEvent(const std::string&, JsonMap, bool, bool) override {}
    void NotifyLevelStart(JsonMap) override {}
    void NotifyLevelCompleted(JsonMap, bool) override {}
    void PurchaseSuccess(const AnalyticsPurchaseSuccess&) override {}
    void StoreShow() override {}
    void PurchaseInitiate(const AnalyticsPurchaseInitiate&) override {}
    void PurchaseError(const AnalyticsPurchaseError&) override {}
};
