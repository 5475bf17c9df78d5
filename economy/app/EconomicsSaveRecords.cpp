/*
 * Builds the list that tells the save service which records exist and how to make the converter
 * for each. An entry pairs a save model type with a factory that takes a SaveConverterContext. The
 * factories are only stored here; a converter is made when one is called with a context.
 */
#include "economy/app/EconomicsSaveRecords.h"

#include "economy/boosters/SaveDataBoosters.h"
#include "economy/boosters/VersionConverterBoostersNullToV0.h"
#include "economy/coins/SaveDataCoins.h"
#include "economy/coins/VersionConverterCoinsNullToV0.h"
#include "economy/lives/SaveDataLives.h"
#include "economy/lives/VersionConverterLivesNullToV0.h"
#include "economy/progress/SaveDataProgressFeatures.h"
#include "economy/progress/SaveDataProgressLevel.h"
#include "economy/progress/VersionConverterProgressFeaturesNullToV0.h"
#include "economy/progress/VersionConverterProgressLevelNullToV0.h"
#include "economy/vibrations/SaveDataVibrations.h"
#include "foundation/save/VersionConverterMockNullToV0.h"
#include "meta/locations/SaveDataMetaLocations.h"
#include "meta/winstreak/SaveDataWinStreak.h"
#include "store/ads/SaveDataAds.h"
#include "store/ads/VersionConverterAdsNullToV0.h"
#include "store/offers/SaveDataOffers.h"

namespace {

// Factory for converters that need nothing but the preference store; its instantiations share one
// signature, so their addresses can be passed as they are.
template <class Converter> std::unique_ptr<IVersionConverter> FromStore(const SaveConverterContext& context) {
    return std::make_unique<Converter>(context.Store);
}

// Ignores the context, for records whose converter takes no input from the store.
std::unique_ptr<IVersionConverter> Mock(const SaveConverterContext&) {
    return std::make_unique<VersionConverterMockNullToV0>();
}

} // namespace

SaveRecordsList CreateEconomicsSaveRecords(std::vector<std::string> boosterIds) {
    SaveRecordsList records;
    records.push_back(MakeSaveRecordEntry<SaveModelCoins>(&FromStore<VersionConverterCoinsNullToV0>));
    // This converter also needs the calendar, which FromStore does not pass on, hence a factory of
    // its own.
    records.push_back(MakeSaveRecordEntry<SaveModelLives>([](const SaveConverterContext& context) {
        return std::make_unique<VersionConverterLivesNullToV0>(context.Store, context.Calendar);
    }));
    // The lambda owns the ids, because the factory is called after this function and its parameter
    // are gone. They are not moved out again, so another call would pass the same list.
    records.push_back(MakeSaveRecordEntry<SaveModelBoosters>([ids = std::move(boosterIds)](const SaveConverterContext& context) {
        return std::make_unique<VersionConverterBoostersNullToV0>(context.Store, ids);
    }));
    records.push_back(MakeSaveRecordEntry<SaveModelAds>(&FromStore<VersionConverterAdsNullToV0>));
    records.push_back(MakeSaveRecordEntry<SaveModelOffers>(&Mock));
    records.push_back(MakeSaveRecordEntry<SaveModelProgressLevel>(&FromStore<VersionConverterProgressLevelNullToV0>));
    records.push_back(
        MakeSaveRecordEntry<SaveModelProgressFeatures>(&FromStore<VersionConverterProgressFeaturesNullToV0>));
    records.push_back(MakeSaveRecordEntry<SaveModelMetaLocations>(&Mock));
    records.push_back(MakeSaveRecordEntry<SaveModelVibrations>(&Mock));
    records.push_back(MakeSaveRecordEntry<SaveModelWinStreak>(&Mock));
    return records;
}
