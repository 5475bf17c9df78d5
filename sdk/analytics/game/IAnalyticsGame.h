#pragma once

#include "foundation/utilities/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quendel {

/// The game domain as an adapter receives it: level starts, continues and ends, and screens.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;
    virtual void NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data) = 0;
    virtual void NotifyLevelContinue(std::int32_t level, const std::string& levelId, const JsonMap& data) = 0;
    /// `completed` false reports a failed level.
    virtual void NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                                      const JsonMap& data) = 0;
    virtual void SendScreenShow(const std::string& screenName, std::optional<std::int32_t> levelNumber,
                                const JsonMap& data) = 0;
    virtual void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                                  std::optional<std::int32_t> levelNumber, const JsonMap& data) = 0;
};

} // namespace quendel
