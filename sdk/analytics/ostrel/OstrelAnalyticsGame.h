/*
 * Adds screen events to the level events inherited from LevelEventsAnalyticsGame; both overrides
 * go through one private helper, so the level warning and the merge order are the same for the
 * two.
 */
#pragma once

#include "sdk/analytics/game/LevelEventsAnalyticsGame.h"

namespace quendel {

/// Every level start, continue, win and loss with the level properties, and every screen.
class OstrelAnalyticsGame final : public LevelEventsAnalyticsGame {
public:
    OstrelAnalyticsGame(IAnalyticsGameService& analyticsGameService, IAnalytics& analytics)
        : LevelEventsAnalyticsGame(analyticsGameService, analytics, "OstrelAnalyticsGame") {}

    void SendScreenShow(const std::string& screenName, std::optional<std::int32_t> levelNumber,
                        const JsonMap& data) override;
    void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                          std::optional<std::int32_t> levelNumber, const JsonMap& data) override;

private:
    // The method argument is just the name used in the warning text; eventName is what gets sent.
    // The properties come by value because the helper adds to them.
    void SendScreenEvent(const char* method, const char* eventName, JsonMap properties,
                         const std::string& screenName, std::optional<std::int32_t> levelNumber,
                         const JsonMap& data);
};

} // namespace quendel
