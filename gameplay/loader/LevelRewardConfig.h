#pragma once

#include "foundation/ui/configs/ValueByLevelNumberConfigInt.h"
#include "gameplay/loader/LevelDifficultyType.h"
#include "gameplay/loader/LevelsSettings.h"

#include <memory>
#include <vector>

/// A reward by level number that follows the level's difficulty in a level list.
class LevelRewardConfig : public ValueByLevelNumberConfigInt {
public:
    /// The reward of the levels of one difficulty.
    struct DifficultyAndReward {
        LevelDifficultyType Difficulty = LevelDifficultyType::Regular;
        int Reward = 0;
    };

    LevelRewardConfig(std::shared_ptr<const LevelsSettings> levelsSettings, int defaultReward,
                      std::vector<DifficultyAndReward> levelsAndReward = {})
        : _levelsSettings(std::move(levelsSettings)), _defaultReward(defaultReward),
          _levelsAndReward(std::move(levelsAndReward)) {}

    /// The reward of the first entry with the level's difficulty, else the default reward. A
    /// number the list has no level for (below 1, or past the tutorials of a list without main
    /// levels) is logged and gets the default reward.
    int GetValueByLevelNumber(int levelNumber) const override;

private:
    std::shared_ptr<const LevelsSettings> _levelsSettings;
    int _defaultReward;
    std::vector<DifficultyAndReward> _levelsAndReward;
};
