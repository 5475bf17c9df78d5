#pragma once

#include "sdk/analytics/game/IAnalyticsGame.h"

namespace quendel {

class IAnalytics;
class IAnalyticsGameService;

/// The base of the providers' game adapters: which levels are reported and under which names.
/// Borrowed: the game service and the provider outlive the adapter (all live for the SDK's run).
class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    AbstractAnalyticsGame(IAnalyticsGameService& analyticsGameService, IAnalytics& analytics)
        : analyticsGameService(analyticsGameService), analytics(analytics) {}

    void NotifyLevelStart(std::int32_t level, const std::string& levelId, const JsonMap& data) override;
    void NotifyLevelContinue(std::int32_t, const std::string&, const JsonMap&) override {}
    void NotifyLevelCompleted(std::int32_t level, const std::string& levelId, bool completed,
                              const JsonMap& data) override;
    void SendScreenShow(const std::string&, std::optional<std::int32_t>, const JsonMap&) override {}
    void SendScreenAction(const std::string&, const std::string&, std::optional<std::int32_t>,
                          const JsonMap&) override {}

protected:
    virtual bool IgnoreLastNotifiedLevelCompleteValue() const;
    virtual bool IsSendFailedLevelEventsEnabled() const = 0;
    virtual std::string LevelStartEventName() const = 0;
    virtual std::string LevelCompleteEventName() const = 0;
    virtual std::string LevelFailEventName() const = 0;
    virtual std::int32_t NotifyEveryNEvent() const = 0;
    virtual std::int32_t MaxNotifyLevel() const = 0;
    virtual std::string GetLevelStartEventName(std::int32_t level) const;
    virtual std::string GetLevelCompleteEventName(std::int32_t level, bool completed) const;

    /// Within the reported range and on the reporting step.
    bool IsReportedLevel(std::int32_t level) const;

    IAnalyticsGameService& analyticsGameService;
    IAnalytics& analytics;
};

} // namespace quendel
