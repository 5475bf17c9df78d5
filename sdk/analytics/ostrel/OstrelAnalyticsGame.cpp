/*
 * Builds the screen-shown and screen-action events: each public method supplies its fixed
 * properties and event name, and a shared helper adds the caller's data and level before sending.
 */
#include "sdk/analytics/ostrel/OstrelAnalyticsGame.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/common/CommonEventsConstants.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

namespace quendel {

namespace C = CommonEventsConstants;

void OstrelAnalyticsGame::SendScreenEvent(const char* method, const char* eventName, JsonMap properties,
                                          const std::string& screenName,
                                          std::optional<std::int32_t> levelNumber, const JsonMap& data) {
    // The names are compared exactly, so "Game" gives no warning, and a missing level is reported
    // without holding the event back.
    if (!levelNumber && (screenName == "game" || screenName == "win" || screenName == "lose"))
        Quendel::Logger().LogWarning(std::string(method) + ": Please pass level argument for " + screenName +
                                     " screen!");
    // try_emplace keeps what is already there, so data cannot replace the screen or action.
    for (const auto& [key, value] : data)
        properties.try_emplace(key, value);
    // Put in last and by overwriting: with levelNumber 7 and a Level entry of 3 in data, 7 is
    // sent; with no levelNumber, the 3 stays.
    if (levelNumber) properties.insert_or_assign(C::Parameters::Level, *levelNumber);
    analytics.SendEvent(eventName, &properties);
}

void OstrelAnalyticsGame::SendScreenShow(const std::string& screenName,
                                         std::optional<std::int32_t> levelNumber, const JsonMap& data) {
    SendScreenEvent("SendScreenShow", C::Events::ScreenShow, JsonMap{{C::Parameters::Screen, screenName}},
                    screenName, levelNumber, data);
}

void OstrelAnalyticsGame::SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                                           std::optional<std::int32_t> levelNumber, const JsonMap& data) {
    SendScreenEvent("SendScreenAction", C::Events::ScreenAction,
                    JsonMap{{C::Parameters::Screen, screenName}, {C::Parameters::Action, screenActionName}},
                    screenName, levelNumber, data);
}

} // namespace quendel
