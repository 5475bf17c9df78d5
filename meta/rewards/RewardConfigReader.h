#pragma once

#include "gameplay/levels/JsonObjectReader.h"
#include "meta/rewards/RewardConfig.h"

/// Reads one reward bundle: {"CoinsCount", "LivesInfinityInSec", "Boosters": [{"BoosterId", "Count"}]},
/// each part optional, counts never negative.
class RewardConfigReader {
public:
    static RewardConfig Read(JsonObjectReader& in);
};
