/*
 * Fills a WinConfig from JSON, starting from the struct's own defaults so that an absent setting
 * keeps its value there. Values outside their range are reported through the reader's error
 * collector.
 */
#include "meta/winscreen/WinConfigReader.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();
const NumberRange Count = NumberRange::Between(0, Int32Max);

} // namespace

WinConfig WinConfigReader::Read(JsonObjectReader& in) {
    WinConfig config;
    config.CoinsRegularRewardValueIfConfigNotSetup = in.Integer(
        "CoinsRegularRewardValueIfConfigNotSetup", Count, config.CoinsRegularRewardValueIfConfigNotSetup);
    config.MinCompletedLevelNumberToShowRoulette = in.Integer("MinCompletedLevelNumberToShowRoulette", Count,
                                                              config.MinCompletedLevelNumberToShowRoulette);
    config.MinCompletedLevelNumberToMultiplyPerAds = in.Integer(
        "MinCompletedLevelNumberToMultiplyPerAds", Count, config.MinCompletedLevelNumberToMultiplyPerAds);
    config.IsHideRegularRewardWhenMultiplyIsFree =
        in.Flag("IsHideRegularRewardWhenMultiplyIsFree", config.IsHideRegularRewardWhenMultiplyIsFree);
    // The multipliers are optional: without the member, the default 3, 4, 5, 2 stay.
    if (const JsonObjectReader::Json* list = in.Member("RouletteSectorMultipliers", false)) {
        const std::string path = in.PathOf("RouletteSectorMultipliers");
        if (!list->is_array() || list->empty()) {
            in.Errors().RefuseText(path, list->dump(), "must be a list of at least one multiplier");
            // Returns with the default multipliers still in place, as the list has not been
            // cleared yet.
            return config;
        }
        // Without this the read values would follow the defaults: a list of just 6 would become 3,
        // 4, 5, 2, 6.
        config.RouletteSectorMultipliers.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& item = (*list)[i];
            // A non-number is turned into -1, so the range check below refuses it too. Both 0 and
            // 1000 are accepted.
            const double value = item.is_number() ? item.get<double>() : -1.0;
            // The finite test is needed for NaN, which would slip past both comparisons.
            if (!std::isfinite(value) || value < 0.0 || value > 1000.0)
                in.Errors().RefuseText(JsonObjectReader::ItemPath(path, i), item.dump(),
                                       "must be a number between 0 and 1000");
            config.RouletteSectorMultipliers.push_back(static_cast<float>(value));
        }
    }
    return config;
}
