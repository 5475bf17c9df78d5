/*
 * Turns the economy's JSON text into an EconomicsConfig or a list of refusals. Read parses the
 * text and hands each top-level section to its reader function through ReadSection; the store,
 * win, meta-location and win-streak sections have readers of their own. The readers here start
 * from a default-built struct and pass its current values as fallbacks, so the defaults live in
 * the config types. Problems gather in one DataErrorLog, which decides the outcome after the
 * sections, the unknown members and the store's booster ids have been checked.
 */
#include "economy/app/EconomicsConfigReader.h"

#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "meta/locations/MetaLocationsConfigReader.h"
#include "meta/winscreen/WinConfigReader.h"
#include "meta/winstreak/WinStreakConfigReader.h"
#include "store/StoreConfigReader.h"

#include <fmt/format.h>

#include <limits>
#include <set>

namespace {

// A double holds 2147483647 exactly, so the largest 32-bit value still lies inside the ranges
// built from it.
constexpr double Int32Max = std::numeric_limits<std::int32_t>::max();
const NumberRange Count = NumberRange::Between(0, Int32Max);
// Starts at 1, so a level number of 0 is refused here while Count accepts it.
const NumberRange Level = NumberRange::Between(1, Int32Max);

/// Providers are named by kind; the game has no kind of its own yet, so every entry is refused
/// rather than silently left out.
std::shared_ptr<const AnalyticsCustomPropertiesProvider> ReadCustomPropertiesProvider(JsonObjectReader& in) {
    const std::string kind = in.Text("Provider");
    in.Errors().RefuseText(in.PathOf("Provider"), fmt::format("\"{}\"", kind),
                           "no custom-property provider of this kind exists");
    // The null is only a placeholder: the refusal logged just above keeps the file from being
    // accepted.
    return nullptr;
}

AnalyticsWrapperConfig ReadAnalytics(JsonObjectReader& in) {
    AnalyticsWrapperConfig config;
    config.CustomPropertiesProviderList =
        in.List("CustomPropertiesProviderList", false, &ReadCustomPropertiesProvider);
    return config;
}

CoinsConfig ReadCoins(JsonObjectReader& in) {
    CoinsConfig config;
    config.InitialCoinsCount = in.Integer("InitialCoinsCount", Count, config.InitialCoinsCount);
    return config;
}

LivesConfig ReadLives(JsonObjectReader& in) {
    LivesConfig config;
    config.MaxLivesCount =
        in.Integer("MaxLivesCount", NumberRange::Between(1, Int32Max), config.MaxLivesCount);
    // MaxLivesCount has to be read first because it is the upper bound here: with a maximum of 5,
    // an initial count of 5 is accepted and 6 is refused.
    config.InitialLivesCount = in.Integer("InitialLivesCount", NumberRange::Between(0, config.MaxLivesCount),
                                          config.InitialLivesCount);
    config.IsWaitForFirstActionOnLevel =
        in.Flag("IsWaitForFirstActionOnLevel", config.IsWaitForFirstActionOnLevel);
    config.RefillCostInCoins = in.Integer("RefillCostInCoins", Count, config.RefillCostInCoins);
    // Count ends at the signed 32-bit maximum, so an accepted value keeps its meaning through the
    // cast to unsigned.
    config.RefillLivesPerCoins = static_cast<std::uint32_t>(
        in.Integer("RefillLivesPerCoins", Count, static_cast<int>(config.RefillLivesPerCoins)));
    config.RefillLivesPerAds = static_cast<std::uint32_t>(
        in.Integer("RefillLivesPerAds", Count, static_cast<int>(config.RefillLivesPerAds)));
    config.LiveRefillDurationInSec = in.Integer("LiveRefillDurationInSec", NumberRange::Between(1, Int32Max),
                                                config.LiveRefillDurationInSec);
    return config;
}

ProgressLevelConfig ReadProgressLevel(JsonObjectReader& in) {
    ProgressLevelConfig config;
    config.ShowMainScreenOnAppStartFromLeveNumber = in.Integer(
        "ShowMainScreenOnAppStartFromLeveNumber", Level, config.ShowMainScreenOnAppStartFromLeveNumber);
    config.ShowMainScreenAfterWinFromCompletedLeveNumber =
        in.Integer("ShowMainScreenAfterWinFromCompletedLeveNumber", Level,
                   config.ShowMainScreenAfterWinFromCompletedLeveNumber);
    return config;
}

BoosterEntryConfig ReadBooster(JsonObjectReader& in) {
    BoosterEntryConfig entry;
    // No fallback is passed for the id, unlike the texts further down; the stock and the duplicate
    // check identify a booster by it.
    entry.BoosterId = in.Text("BoosterId");
    entry.InitialCount = in.Integer("InitialCount", Count, entry.InitialCount);
    entry.AvailableFromLevelNumber =
        in.Integer("AvailableFromLevelNumber", Count, entry.AvailableFromLevelNumber);
    entry.IsWaitForAvailabilityMessageOnLevel =
        in.Flag("IsWaitForAvailabilityMessageOnLevel", entry.IsWaitForAvailabilityMessageOnLevel);
    entry.CountToAddOnUnlock = static_cast<std::uint32_t>(
        in.Integer("CountToAddOnUnlock", Count, static_cast<int>(entry.CountToAddOnUnlock)));
    entry.CostInCoins = in.Integer("CostInCoins", Count, entry.CostInCoins);
    entry.CountToAcquire = static_cast<std::uint32_t>(
        in.Integer("CountToAcquire", Count, static_cast<int>(entry.CountToAcquire)));
    entry.CanBeAcquiredPerAds = in.Flag("CanBeAcquiredPerAds", entry.CanBeAcquiredPerAds);
    entry.IconSmall = in.Text("IconSmall", entry.IconSmall);
    entry.IconBig = in.Text("IconBig", entry.IconBig);
    entry.IconStore = in.Text("IconStore", entry.IconStore);
    entry.Title = in.Text("Title", entry.Title);
    entry.Description = in.Text("Description", entry.Description);
    return entry;
}

BoostersConfig ReadBoosters(JsonObjectReader& in) {
    BoostersConfig config;
    config.MinLevelNumberToShowBoostersContent =
        in.Integer("MinLevelNumberToShowBoostersContent", Count, config.MinLevelNumberToShowBoostersContent);
    config.BoostersList = in.List("BoostersList", false, &ReadBooster);
    std::set<std::string> seen;
    for (size_t i = 0; i < config.BoostersList.size(); ++i) {
        const std::string& id = config.BoostersList[i].BoosterId;
        // The insert reports false for an id already in the set, so the first entry passes and
        // each later one is refused: for the ids a, b, a the error names index 2. BoostersService
        // keys its stock by id and looks up the first match, so a second entry could not be
        // reached by its id.
        if (!seen.insert(id).second) {
            in.Errors().RefuseText(JsonObjectReader::ItemPath(in.PathOf("BoostersList"), i) + ".BoosterId",
                                   fmt::format("\"{}\"", id), "another booster has this id");
        }
    }
    return config;
}

ProgressFeatureEntryConfig ReadFeature(JsonObjectReader& in) {
    ProgressFeatureEntryConfig entry;
    entry.FeatureId = in.Text("FeatureId");
    entry.AvailableAfterLevelNumber =
        in.Integer("AvailableAfterLevelNumber", Count, entry.AvailableAfterLevelNumber);
    entry.IconSmall = in.Text("IconSmall", entry.IconSmall);
    entry.IconBig = in.Text("IconBig", entry.IconBig);
    return entry;
}

ProgressFeaturesConfig ReadFeatures(JsonObjectReader& in) {
    ProgressFeaturesConfig config;
    config.ProgressFeatureList = in.List("ProgressFeatureList", false, &ReadFeature);
    return config;
}

// Moves what `read` made of the object under `key` into `section`. When no value comes back the
// section stays as it was, which in Read means the defaults of a fresh EconomicsConfig.
template <class Section, class Read>
void ReadSection(JsonObjectReader& root, std::string_view key, Read read, Section& section) {
    if (auto value = root.Object(key, read)) section = std::move(*value);
}

} // namespace

DataResult<EconomicsConfig> EconomicsConfigReader::Read(std::string_view text, std::string fileName) {
    DataErrorLog errors(std::move(fileName));
    auto json = JsonObjectReader::Parse(text, errors);
    // Without parsed JSON there is nothing to walk, so this exit comes early; later problems are
    // gathered so that one run can report several.
    if (!json) return DataResult<EconomicsConfig>::Refused(errors.TakeErrors());

    EconomicsConfig config;
    JsonObjectReader root(*json, "", errors);
    ReadSection(root, "AnalyticsWrapperConfig", &ReadAnalytics, config.Analytics);
    ReadSection(root, "CoinsConfig", &ReadCoins, config.Coins);
    ReadSection(root, "LivesConfig", &ReadLives, config.Lives);
    ReadSection(root, "ProgressLevelConfig", &ReadProgressLevel, config.ProgressLevel);
    ReadSection(root, "BoostersConfig", &ReadBoosters, config.Boosters);
    ReadSection(root, "StoreConfig", &StoreConfigReader::Read, config.Store);
    ReadSection(root, "ProgressFeaturesConfig", &ReadFeatures, config.ProgressFeatures);
    ReadSection(root, "WinConfig", &WinConfigReader::Read, config.Win);
    ReadSection(root, "MetaLocationsConfig", &MetaLocationsConfigReader::Read, config.MetaLocations);
    ReadSection(root, "WinStreakConfig", &WinStreakConfigReader::Read, config.WinStreak);
    // Has to follow the ReadSection calls, since a member counts as unknown when no reader has
    // asked for it.
    root.RefuseUnknownMembers();
    // The store is checked against the configured booster ids, which spans two sections and so
    // waits until both have been filled.
    std::set<std::string> boosterIds;
    for (const BoosterEntryConfig& booster : config.Boosters.BoostersList)
        boosterIds.insert(booster.BoosterId);
    StoreConfigReader::Validate(config.Store, boosterIds, errors);

    // A single logged error withholds the whole config, so a caller does not receive a half-read
    // one.
    if (errors.HasErrors()) return DataResult<EconomicsConfig>::Refused(errors.TakeErrors());
    return DataResult<EconomicsConfig>::Accepted(std::move(config));
}
