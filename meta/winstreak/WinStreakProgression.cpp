/*
 * Tracks the player's score in the win streak and pays the milestone rewards it reaches. A level
 * win raises the score through SetCurrentScore, and rewards are granted for the stretch between
 * the last seen and the current score. An ending active period is settled by
 * HandleActivePeriodEnding, whose grants are kept until TryAcquireRewardsAndHandleScore reports
 * them. Changes to the saved scores are passed on as events, whoever made them. Initialize must
 * come before use, and DeInitialize detaches everything it attached.
 */
#include "meta/winstreak/WinStreakProgression.h"

#include "foundation/messages/MessageExt.h"
#include "meta/winstreak/SaveDataWinStreak.h"
#include "meta/winstreak/WinStreakConfig.h"
#include "meta/winstreak/WinStreakService.h"

#include <limits>

// Handlers attached to the save data and the message system point at this object, so they have to
// go before it does.
WinStreakProgression::~WinStreakProgression() { DeInitialize(); }

void WinStreakProgression::Initialize(WinStreakService& service, const WinStreakConfig& config,
                                      SaveModelWinStreak& saveModel) {
    _cachedWinStreakService = &service;
    _cachedConfig = &config;
    _cachedSaveModel = &saveModel;
    SaveDataWinStreak& data = saveModel.Data();
    data.CurrentScore.ValueChanged.Add({this, &WinStreakProgression::OnCurrentScoreChanged});
    data.BestScore.ValueChanged.Add({this, &WinStreakProgression::OnBestScoreChanged});
    MessageExt::RegisterHandler<MessageGameLevelWin>(*this);
    _isRegistered = true;
}

// Can be called twice, or without Initialize: the save model pointer and the flag guard what is
// removed.
void WinStreakProgression::DeInitialize() {
    if (_cachedSaveModel) {
        SaveDataWinStreak& data = _cachedSaveModel->Data();
        data.CurrentScore.ValueChanged.Remove({this, &WinStreakProgression::OnCurrentScoreChanged});
        data.BestScore.ValueChanged.Remove({this, &WinStreakProgression::OnBestScoreChanged});
    }
    _cachedSaveModel = nullptr;
    if (_isRegistered) MessageExt::UnRegisterHandler<MessageGameLevelWin>(*this);
    _isRegistered = false;
}

const WinStreakProgressionConfig& WinStreakProgression::Config() const {
    // Needs an earlier Initialize, as the pointer is not checked.
    return _cachedConfig->ProgressionConfig;
}

std::int32_t WinStreakProgression::CurrentScore() const {
    return _cachedSaveModel ? _cachedSaveModel->Data().CurrentScore.Value() : 0;
}
std::int32_t WinStreakProgression::BestScore() const {
    return _cachedSaveModel ? _cachedSaveModel->Data().BestScore.Value() : 0;
}
std::int32_t WinStreakProgression::LastSeenScore() const {
    return _cachedSaveModel ? _cachedSaveModel->Data().LastSeenScore.Value() : 0;
}

void WinStreakProgression::SetCurrentScore(std::int32_t value) {
    if (!_cachedSaveModel) return;
    SaveDataWinStreak& data = _cachedSaveModel->Data();
    data.CurrentScore.SetValue(Config().ClampScore(value));
    // Compares with the stored score rather than `value`, so the best score never takes in an
    // unclamped number.
    if (data.BestScore.Value() < data.CurrentScore.Value())
        data.BestScore.SetValue(data.CurrentScore.Value());
}

bool WinStreakProgression::CanLoseWinStreakProgress() const {
    if (!_cachedSaveModel || !_cachedWinStreakService->IsUserJoined()) return false;
    const WinStreakActivation& activation = _cachedWinStreakService->Activation();
    if (!activation.IsWinStreakEnabled() ||
        activation.CurrentActivationState() != WinStreakActivation::ActivationState::Active)
        return false;
    const auto span = GetMilestonesByScore(CurrentScore());
    // Standing exactly on a milestone leaves nothing to lose.
    return CurrentScore() > span.From->Score;
}

void WinStreakProgression::LoseWinStreakProgress() {
    if (!_cachedSaveModel || !_cachedWinStreakService->IsUserJoined()) return;
    const auto span = GetMilestonesByScore(CurrentScore());
    // Falls back to the milestone already reached: in a span from 3 to 7, a score of 5 drops to 3.
    // Below the first milestone it drops to 0.
    SetCurrentScore(span.IsLessThanMinMilestone ? 0 : span.From->Score);
}

// Callers check the save model first, since it is used here without a test.
void WinStreakProgression::GrantAndMarkSeen(std::vector<RewardConfig>& rewards) {
    // A separate list, because `rewards` may already hold bundles granted at a period's end, and
    // acquiring from it would pay those twice.
    std::vector<RewardConfig> pending;
    GetAllCurrentRewards(pending);
    for (const RewardConfig& reward : pending)
        reward.Acquire(RewardAnalyticsPlacement);
    rewards.insert(rewards.end(), pending.begin(), pending.end());
    // Moved only after the grant, since the pending rewards are worked out from the old value. The
    // next call then starts from this score.
    _cachedSaveModel->Data().LastSeenScore.SetValue(CurrentScore());
}

void WinStreakProgression::TryAcquireRewardsAndHandleScore(std::vector<RewardConfig>& rewards) {
    if (!_cachedSaveModel) return;
    // These were acquired when the period ended and are only handed to the caller here. Clearing
    // the list keeps them from being reported again.
    rewards.insert(rewards.end(), _grantedAtPeriodEnd.begin(), _grantedAtPeriodEnd.end());
    _grantedAtPeriodEnd.clear();
    GrantAndMarkSeen(rewards);
    SaveDataWinStreak& data = _cachedSaveModel->Data();
    const bool inactive = _cachedWinStreakService->Activation().CurrentActivationState() ==
                          WinStreakActivation::ActivationState::Inactive;
    // The test avoids writing zeros over zeros on repeated calls during an inactive period.
    if (inactive && (data.CurrentScore.Value() != 0 || data.LastSeenScore.Value() != 0)) {
        data.CurrentScore.SetValue(0);
        data.LastSeenScore.SetValue(0);
    }
}

void WinStreakProgression::HandleActivePeriodEnding() {
    if (!_cachedSaveModel) return;
    // Runs before the scores are cleared and needs the held count of the ending period, as both
    // decide which rewards are due.
    GrantAndMarkSeen(_grantedAtPeriodEnd);
    SaveDataWinStreak& data = _cachedSaveModel->Data();
    data.CurrentScore.SetValue(0);
    // Both scores restart together, so the next period's rewards are counted from 0.
    data.LastSeenScore.SetValue(0);
}

WinStreakProgressionConfig::MilestoneSpan
WinStreakProgression::GetMilestonesByScore(std::int32_t score) const {
    return Config().GetMilestonesByScore(score);
}

void WinStreakProgression::GetCurrentProgressBetweenMilestones(std::int32_t& current,
                                                               std::int32_t& total) const {
    const std::int32_t score = CurrentScore();
    const auto span = GetMilestonesByScore(score);
    if (span.IsLessThanMinMilestone) {
        // Progress counts from 0 here: a score of 2 with the first milestone at 3 gives 2 of 3.
        current = score;
        total = span.To->Score;
    } else if (score == span.From->Score) {
        // On a milestone the two values are equal, which shows the finished stretch as full
        // instead of the next one as empty.
        current = total = Config().GetScoreCountToPreviousMilestone(span.From);
    } else {
        // In a span from 3 to 7, a score of 5 gives a current value of 2.
        current = score - span.From->Score;
        total = Config().GetScoreCountToPreviousMilestone(span.To);
    }
}

void WinStreakProgression::GetAllCurrentRewards(std::vector<RewardConfig>& rewards) const {
    if (!_cachedSaveModel) return;
    const SaveDataWinStreak& data = _cachedSaveModel->Data();
    Config().GetAllRewardsBetweenScore(data.LastSeenScore.Value(), data.CurrentScore.Value(),
                                       data.HeldOccasionsCount.Value(), rewards);
}

void WinStreakProgression::DebugResetBestScore() {
    if (_cachedSaveModel) _cachedSaveModel->Data().BestScore.SetValue(0);
}

void WinStreakProgression::Handle(MessageGameLevelWin) {
    if (!_cachedSaveModel || !_cachedWinStreakService->IsUserJoined()) return;
    // One win adds one point. At the int limit the addition would overflow, so the score is left
    // alone.
    if (CurrentScore() < std::numeric_limits<std::int32_t>::max()) SetCurrentScore(CurrentScore() + 1);
}

void WinStreakProgression::OnCurrentScoreChanged() { EventCurrentScoreUpdated.Invoke(CurrentScore()); }
void WinStreakProgression::OnBestScoreChanged() { EventBestScoreUpdated.Invoke(BestScore()); }
