/*
 * Turns a JSON object into a RewardConfig, checking the number ranges as it reads.
 */
#include "meta/rewards/RewardConfigReader.h"

#include <limits>

namespace {

const NumberRange Count = NumberRange::Between(0, std::numeric_limits<std::int32_t>::max());

BoosterCountConfig ReadBoosterCount(JsonObjectReader& in) {
    BoosterCountConfig entry;
    entry.BoosterId = in.Text("BoosterId");
    // The range starts at 1 and no fallback is given, unlike the bundle's coins and lives, which
    // become 0 when absent.
    entry.Count = static_cast<std::uint32_t>(
        in.Integer("Count", NumberRange::Between(1, std::numeric_limits<std::int32_t>::max())));
    return entry;
}

} // namespace

RewardConfig RewardConfigReader::Read(JsonObjectReader& in) {
    const std::int32_t coins = in.Integer("CoinsCount", Count, 0);
    const std::int32_t lives = in.Integer("LivesInfinityInSec", Count, 0);
    // Coins and lives have the same type, so swapping these arguments would still compile.
    return RewardConfig(coins, lives, in.List("Boosters", false, &ReadBoosterCount));
}
