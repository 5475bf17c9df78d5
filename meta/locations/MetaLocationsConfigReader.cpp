/*
 * Builds the meta configuration from JSON, reporting bad values to the reader's errors and reading
 * on, so the result can be incomplete after a refusal. Within a location the weights come first,
 * since their number bounds the cost and the reward indices. BuildingsCosts and
 * CurrencyRewardPerLevel are not filled here: the costs need a later Setup, and without a table
 * the reward is linear.
 */
#include "meta/locations/MetaLocationsConfigReader.h"

#include "meta/rewards/RewardConfigReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();
const NumberRange Count = NumberRange::Between(0, Int32Max);

std::vector<float> ReadWeights(JsonObjectReader& in) {
    std::vector<float> weights;
    const JsonObjectReader::Json* list = in.Member("Weights", true);
    if (!list) return weights;
    const std::string path = in.PathOf("Weights");
    if (!list->is_array() || list->empty()) {
        in.Errors().RefuseText(path, list->dump(), "must be a list of at least one weight");
        return weights;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& item = (*list)[i];
        // A non-number becomes 0, so the conversion runs on numbers alone; the test below refuses
        // it.
        const double weight = item.is_number() ? item.get<double>() : 0.0;
        // The upper bound is checked before the narrowing cast, which is undefined for a value
        // outside the range of float.
        if (!item.is_number() || !std::isfinite(weight) || weight <= 0.0 ||
            weight > std::numeric_limits<float>::max()) {
            in.Errors().RefuseText(JsonObjectReader::ItemPath(path, i), item.dump(),
                                   "must be a number above 0");
            // A refused weight is left out, so the building count can be smaller than the JSON
            // list; the remaining items are still checked.
            continue;
        }
        weights.push_back(static_cast<float>(weight));
    }
    return weights;
}

MetaLocationEntryConfig ReadLocation(JsonObjectReader& in) {
    MetaLocationEntryConfig entry;
    entry.Title = in.Text("Title");
    entry.TotalCost = in.Integer("TotalCost", NumberRange::Between(1, Int32Max));
    entry.Weights = ReadWeights(in);
    const std::int32_t buildings = static_cast<std::int32_t>(entry.Weights.size());
    // Without an accepted weight there is no count to compare with. Three weights with a cost of 2
    // are refused, because three buildings of at least 1 need 3.
    if (!entry.Weights.empty() && entry.TotalCost < buildings)
        in.Errors().RefuseText(in.PathOf("TotalCost"), std::to_string(entry.TotalCost),
                               fmt::format("must be at least the number of buildings ({})", buildings));
    entry.ProgressRewards = in.List("ProgressRewards", false, [&](JsonObjectReader& reward) {
        MetaLocationEntryConfig::RewardByBuildingIndex item;
        // Three weights allow indices 0 to 2; without weights the bound stays at 0 instead of
        // falling to -1, below the start of the range.
        item.BuildingIndex =
            reward.Integer("BuildingIndex", NumberRange::Between(0, std::max(0, buildings - 1)));
        item.Reward = reward.RequiredObject("RewardConfig", &RewardConfigReader::Read);
        return item;
    });
    entry.BackgroundMaterial = in.Text("BackgroundMaterial", std::string());
    entry.PrefabReferenceLocation = in.Text("PrefabReferenceLocation", std::string());
    return entry;
}

} // namespace

MetaLocationsConfig MetaLocationsConfigReader::Read(JsonObjectReader& in) {
    MetaLocationsConfig config;
    config.MinCompletedLevelNumberToAddCurrencyAfterWin =
        in.Integer("MinCompletedLevelNumberToAddCurrencyAfterWin", Count,
                   config.MinCompletedLevelNumberToAddCurrencyAfterWin);
    config.MinCurrencyCountToShowNotificator =
        in.Integer("MinCurrencyCountToShowNotificator", Count, config.MinCurrencyCountToShowNotificator);
    // Unlike the counts, the two reward fields accept negative values.
    config.CurrencyRewardFirstLevel =
        in.Integer("CurrencyRewardFirstLevel", NumberRange::Between(-Int32Max, Int32Max),
                   config.CurrencyRewardFirstLevel);
    config.CurrencyRewardIncrementPerLevel =
        in.Integer("CurrencyRewardIncrementPerLevel", NumberRange::Between(-Int32Max, Int32Max),
                   config.CurrencyRewardIncrementPerLevel);
    config.MetaUnlocksFromLevelNumber =
        in.Integer("MetaUnlocksFromLevelNumber", Count, config.MetaUnlocksFromLevelNumber);
    config.LocationListConfig.LocationList = in.List("LocationList", true, &ReadLocation);
    // This test is for a list that is there but gave no entries; an absent key does not reach it.
    if (in.Has("LocationList") && config.LocationListConfig.LocationList.empty())
        in.Errors().RefuseText(in.PathOf("LocationList"), "[]", "must hold at least one location");
    return config;
}
