/*
 * Reads the win-streak settings and their milestone ladder from JSON. The enable flag is read
 * first because it decides how strictly the period lengths are checked, and the ladder is checked
 * for order once all its milestones are read.
 */
#include "meta/winstreak/WinStreakConfigReader.h"

#include "meta/rewards/RewardConfigReader.h"

#include <fmt/format.h>

#include <limits>

namespace {

constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();

MilestoneConfig ReadMilestone(JsonObjectReader& in) {
    MilestoneConfig milestone;
    milestone.Score = in.Integer("Score", NumberRange::Between(1, Int32Max));
    milestone.RewardList = in.List("RewardList", false, &RewardConfigReader::Read);
    return milestone;
}

WinStreakProgressionConfig ReadProgression(JsonObjectReader& in) {
    WinStreakProgressionConfig config;
    // An absent first milestone leaves the struct's default in place. It is not compared with the
    // list below.
    if (auto first = in.Object("FirstMilestone", &ReadMilestone)) config.FirstMilestone = std::move(*first);
    config.Milestones = in.List("Milestones", false, &ReadMilestone);
    // Each score is compared with its direct neighbour, whether or not that one was refused: for
    // 3, 9, 4, 6 only the 4 is reported. A list of one or none has nothing to compare.
    for (size_t i = 1; i < config.Milestones.size(); ++i) {
        if (config.Milestones[i].Score > config.Milestones[i - 1].Score) continue;
        in.Errors().RefuseText(
            JsonObjectReader::ItemPath(in.PathOf("Milestones"), i) + ".Score",
            std::to_string(config.Milestones[i].Score),
            fmt::format("must be above the score before it ({})", config.Milestones[i - 1].Score));
    }
    return config;
}

} // namespace

WinStreakConfig WinStreakConfigReader::Read(JsonObjectReader& in) {
    WinStreakConfig config;
    config.IsWinStreakFlowEnabled = in.Flag("IsWinStreakFlowEnabled", config.IsWinStreakFlowEnabled);
    config.EnableFromLevelNumber =
        in.Integer("EnableFromLevelNumber", NumberRange::Between(0, Int32Max), config.EnableFromLevelNumber);
    const NumberRange duration = NumberRange::Between(config.IsWinStreakFlowEnabled ? 1 : 0, Int32Max);
    // When enabled, the empty optional gives no fallback and the minimum is 1. When disabled, a
    // missing length becomes 0, which the range then allows.
    config.ActiveStateDurationInSec = in.Integer("ActiveStateDurationInSec", duration,
                                                 config.IsWinStreakFlowEnabled ? std::optional<int>() : 0);
    config.InactiveStateDurationInSec = in.Integer("InactiveStateDurationInSec", duration,
                                                   config.IsWinStreakFlowEnabled ? std::optional<int>() : 0);
    if (auto progression = in.Object("ProgressionConfig", &ReadProgression))
        config.ProgressionConfig = std::move(*progression);
    return config;
}
