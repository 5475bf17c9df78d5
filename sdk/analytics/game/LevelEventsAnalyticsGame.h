#pragma once

#include "sdk/analytics/game/AbstractAnalyticsGame.h"

namespace quendel {

/// A game adapter that reports every level start, continue, win and loss under the
/// "game_..._level" names, each with the level properties; it ignores the last reported level.
class LevelEventsAnalyticsGame : public AbstractAnalyticsGame {
public:
    /// `owner` names the adapter in its error lines; it must outlive the adapter (a literal does).
    LevelEventsAnalyticsGame(IAnalyticsGameService& analyticsGameService, IAnalytics& analytics,
                             const char* owner)
        : AbstractAnalyticsGame(analyticsGameService, analytics), _owner(owner) {}

    void NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data) override;
    void NotifyLevelContinue(std::int32_t level, const std::string& levelId, const JsonMap& data) override;
    void NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                              const JsonMap& data) override;

    /// "level_number", "level_id" (the level in decimal when blank), then the data's other pairs;
    /// a data key already present is logged as an error and skipped.
    JsonMap CreateLevelProperties(std::int32_t level, const std::string& levelId, const JsonMap& data) const;

protected:
    bool IgnoreLastNotifiedLevelCompleteValue() const override { return true; }
    bool IsSendFailedLevelEventsEnabled() const override { return true; }
    std::string LevelStartEventName() const override;
    std::string LevelCompleteEventName() const override;
    std::string LevelFailEventName() const override;
    std::int32_t NotifyEveryNEvent() const override { return 1; }
    std::int32_t MaxNotifyLevel() const override;

private:
    const char* _owner;
};

/// The attribution providers' game adapter: only the completions of levels 5, 10, 15 and 20, as
/// "af_level_achieved" + level, above the last reported completion unless the legacy event
/// system is on; starts and losses are never sent.
class LevelAchievedAnalyticsGame : public AbstractAnalyticsGame {
public:
    static constexpr const char* LevelAchieved = "af_level_achieved";
    using AbstractAnalyticsGame::AbstractAnalyticsGame;
    void NotifyLevelStart(std::int32_t, const std::string&, const JsonMap&) override {}

protected:
    bool IsSendFailedLevelEventsEnabled() const override { return false; }
    std::string LevelStartEventName() const override { return {}; }
    std::string LevelCompleteEventName() const override { return LevelAchieved; }
    std::string LevelFailEventName() const override { return {}; }
    std::int32_t NotifyEveryNEvent() const override { return 5; }
    std::int32_t MaxNotifyLevel() const override { return 20; }
    std::string GetLevelCompleteEventName(std::int32_t level, bool) const override {
        return LevelAchieved + std::to_string(level);
    }
};

} // namespace quendel
