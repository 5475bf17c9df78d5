/*
 * Finds a level's reward by way of its difficulty, with the default reward as the fallback of both
 * lookups.
 */
#include "gameplay/loader/LevelRewardConfig.h"

#include "foundation/utilities/log/QDLog.h"

#include <algorithm>

int LevelRewardConfig::GetValueByLevelNumber(int levelNumber) const {
    const LevelsParams* level = _levelsSettings ? _levelsSettings->GetLevelParams(levelNumber) : nullptr;
    if (level == nullptr) {
        QDLog::LogErrorFormat("LevelRewardConfig: level {} is not in the level list; the reward is {}",
                              levelNumber, _defaultReward);
        return _defaultReward;
    }
    // The first match wins when a difficulty is listed twice; an empty list gives every level the
    // default, without a log entry.
    auto found =
        std::find_if(_levelsAndReward.begin(), _levelsAndReward.end(),
                     [&](const DifficultyAndReward& entry) { return entry.Difficulty == level->Difficulty; });
    return found != _levelsAndReward.end() ? found->Reward : _defaultReward;
}
