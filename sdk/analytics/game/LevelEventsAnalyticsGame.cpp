/*
 * Merges the level number and id with the caller's data and sends the result as a level event.
 * Starts and completions go on to AbstractAnalyticsGame, for which the overrides here supply the
 * event names and the top level. A continue has no name override and goes straight to the
 * provider's SendEvent.
 */
#include "sdk/analytics/game/LevelEventsAnalyticsGame.h"

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/common/PropertyText.h"
#include "sdk/core/Quendel.h"
#include "sdk/core/logging/ILogger.h"

#include <limits>

namespace quendel {

namespace {
constexpr const char* LevelNumber = "level_number";
constexpr const char* LevelId = "level_id";
} // namespace

// Example: level 7 with a blank id and data holding level_id "x" and mode "hard" gives
// level_number 7, level_id "7" and mode "hard". The data's level_id is logged and dropped, because
// try_emplace leaves an existing entry as it is.
JsonMap LevelEventsAnalyticsGame::CreateLevelProperties(std::int32_t level, const std::string& levelId,
                                                        const JsonMap& data) const {
    const bool blank = IsNullOrWhiteSpace(levelId);
    JsonMap properties{{LevelNumber, level}, {LevelId, blank ? std::to_string(level) : levelId}};
    for (const auto& [key, value] : data)
        if (!properties.try_emplace(key, value).second)
            Quendel::Logger().LogError(std::string(_owner) + " already contain key " + key);
    return properties;
}

std::string LevelEventsAnalyticsGame::LevelStartEventName() const { return "game_start_level"; }
std::string LevelEventsAnalyticsGame::LevelCompleteEventName() const { return "game_complete_level"; }
std::string LevelEventsAnalyticsGame::LevelFailEventName() const { return "game_fail_level"; }
// The largest 32-bit value, so no level lies above the limit.
std::int32_t LevelEventsAnalyticsGame::MaxNotifyLevel() const {
    return std::numeric_limits<std::int32_t>::max();
}

void LevelEventsAnalyticsGame::NotifyLevelStart(std::int32_t level, const std::string& levelId,
                                                const JsonMap& data) {
    AbstractAnalyticsGame::NotifyLevelStart(level, levelId, CreateLevelProperties(level, levelId, data));
}

void LevelEventsAnalyticsGame::NotifyLevelContinue(std::int32_t level, const std::string& levelId,
                                                   const JsonMap& data) {
    // The map is a local, so the pointer handed to SendEvent is good only until this method
    // returns.
    const JsonMap properties = CreateLevelProperties(level, levelId, data);
    analytics.SendEvent("game_continue_level", &properties);
}

void LevelEventsAnalyticsGame::NotifyLevelCompleted(std::int32_t level, const std::string& levelId,
                                                    bool completed, const JsonMap& data) {
    AbstractAnalyticsGame::NotifyLevelCompleted(level, levelId, completed,
                                                CreateLevelProperties(level, levelId, data));
}

} // namespace quendel
