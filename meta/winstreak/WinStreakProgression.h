#pragma once

#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/LevelMessages.h"
#include "foundation/utilities/events/Event.h"
#include "meta/winstreak/WinStreakProgressionConfig.h"

#include <cstdint>
#include <vector>

class SaveModelWinStreak;
class WinStreakService;
struct WinStreakConfig;

/// The win streak's scores: a joined player's wins climb the milestone ladder; rewards of the
/// milestones passed are granted when the flow hands them out or when the active period ends.
class WinStreakProgression final : public IMessageHandler<MessageGameLevelWin> {
public:
    static constexpr const char* RewardAnalyticsPlacement = "win_streak_reward";

    WinStreakProgression() = default;
    ~WinStreakProgression() override;
    WinStreakProgression(const WinStreakProgression&) = delete;
    WinStreakProgression& operator=(const WinStreakProgression&) = delete;

    /// Everything passed must outlive `DeInitialize`.
    void Initialize(WinStreakService& service, const WinStreakConfig& config, SaveModelWinStreak& saveModel);
    void DeInitialize();

    std::int32_t CurrentScore() const;
    std::int32_t BestScore() const;
    std::int32_t LastSeenScore() const;
    void SetCurrentScore(std::int32_t value);

    /// Only for a joined player in a running active period whose score is above the last milestone
    /// reached.
    bool CanLoseWinStreakProgress() const;
    /// A joined player's score falls back to the last milestone reached (0 below the first).
    void LoseWinStreakProgress();
    /// Grants and appends the rewards not granted yet (those settled when the last active period
    /// ended come first), then marks the current score as seen; in the inactive period both scores
    /// go back to 0.
    void TryAcquireRewardsAndHandleScore(std::vector<RewardConfig>& rewards);
    /// The end of an active period: its pending rewards are granted with its held count, kept for the
    /// next hand-out, and both scores go back to 0.
    void HandleActivePeriodEnding();

    WinStreakProgressionConfig::MilestoneSpan GetMilestonesByScore(std::int32_t score) const;
    void GetCurrentProgressBetweenMilestones(std::int32_t& current, std::int32_t& total) const;
    void GetAllCurrentRewards(std::vector<RewardConfig>& rewards) const;
    void DebugResetBestScore();

    void Handle(MessageGameLevelWin message) override;

    Event<std::int32_t> EventCurrentScoreUpdated;
    Event<std::int32_t> EventBestScoreUpdated;

private:
    const WinStreakProgressionConfig& Config() const;
    void GrantAndMarkSeen(std::vector<RewardConfig>& rewards);
    void OnCurrentScoreChanged();
    void OnBestScoreChanged();

    WinStreakService* _cachedWinStreakService = nullptr;
    const WinStreakConfig* _cachedConfig = nullptr;
    SaveModelWinStreak* _cachedSaveModel = nullptr;
    /// Granted when the last active period ended, not yet handed to the screen.
    std::vector<RewardConfig> _grantedAtPeriodEnd;
    bool _isRegistered = false;
};
