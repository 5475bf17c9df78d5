/*
 * Holds the offer state as reactive properties and gives each a string key, so that the versioned
 * save base can reach them by name. Fields() is the link between the two: it returns key and
 * address pairs, and whoever walks the list works on the live members and not on copies. The model
 * class adds nothing of its own and only takes over the constructors of its base for this record
 * type.
 */
#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved state of the five offer triggers: pool indices start at -1, popup counts at 0, times and
/// product ids at none.
class SaveDataOffers final : public SaveDataVersioned {
public:
    // Nullable, so a fresh record holds no time at all instead of a sentinel date that every
    // comparison would have to know.
    ReactivePropertyDateTimeNullable OffersBlockedUntilTime;
    // -1 lies outside a zero-based index, so a fresh record can be told from one that points at
    // entry 0.
    ReactivePropertyInt OffersMainDailyPoolIndex{-1};
    ReactivePropertyDateTimeNullable OffersMainDailyCancelCooldownTime;
    ReactivePropertyDateTimeNullable OffersMainDailyExpireTime;
    ReactivePropertyString OffersMainDailyActiveProductId;
    ReactivePropertyInt OffersMainPermanentPoolIndex{-1};
    ReactivePropertyDateTimeNullable OffersMainPermanentCancelCooldownTime;
    ReactivePropertyString OffersMainPermanentActiveProductId;
    ReactivePropertyInt OffersLoseHasLivesPoolIndex{-1};
    ReactivePropertyInt OffersLoseHasLivesShowPopupCount{0};
    ReactivePropertyDateTimeNullable OffersLoseHasLivesCancelCooldownTime;
    ReactivePropertyInt OffersLoseNoLivesPoolIndex{-1};
    ReactivePropertyInt OffersLoseNoLivesShowPopupCount{0};
    ReactivePropertyDateTimeNullable OffersLoseNoLivesCancelCooldownTime;
    ReactivePropertyInt OffersEnterLevelPoolIndex{-1};
    /// 0 = never.
    ReactivePropertyInt OffersEnterLevelLastSeenOnLevelNumber{0};
    // Starts at -1 while the level number above starts at 0, so the two initial values do not
    // compare equal.
    ReactivePropertyInt OffersUsedBoosterToWinLevelNumber{-1};
    ReactivePropertyDateTimeNullable OffersEnterLevelCancelCooldownTime;

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataOffers; }
    // Each pair holds the address of a member, so the list must not outlive this object. The keys
    // repeat the member names exactly, and a property added above is missing from the list until
    // it gets its own pair here.
    SaveFields Fields() override {
        return {{"OffersBlockedUntilTime", &OffersBlockedUntilTime},
                {"OffersMainDailyPoolIndex", &OffersMainDailyPoolIndex},
                {"OffersMainDailyCancelCooldownTime", &OffersMainDailyCancelCooldownTime},
                {"OffersMainDailyExpireTime", &OffersMainDailyExpireTime},
                {"OffersMainDailyActiveProductId", &OffersMainDailyActiveProductId},
                {"OffersMainPermanentPoolIndex", &OffersMainPermanentPoolIndex},
                {"OffersMainPermanentCancelCooldownTime", &OffersMainPermanentCancelCooldownTime},
                {"OffersMainPermanentActiveProductId", &OffersMainPermanentActiveProductId},
                {"OffersLoseHasLivesPoolIndex", &OffersLoseHasLivesPoolIndex},
                {"OffersLoseHasLivesShowPopupCount", &OffersLoseHasLivesShowPopupCount},
                {"OffersLoseHasLivesCancelCooldownTime", &OffersLoseHasLivesCancelCooldownTime},
                {"OffersLoseNoLivesPoolIndex", &OffersLoseNoLivesPoolIndex},
                {"OffersLoseNoLivesShowPopupCount", &OffersLoseNoLivesShowPopupCount},
                {"OffersLoseNoLivesCancelCooldownTime", &OffersLoseNoLivesCancelCooldownTime},
                {"OffersEnterLevelPoolIndex", &OffersEnterLevelPoolIndex},
                {"OffersEnterLevelLastSeenOnLevelNumber", &OffersEnterLevelLastSeenOnLevelNumber},
                {"OffersUsedBoosterToWinLevelNumber", &OffersUsedBoosterToWinLevelNumber},
                {"OffersEnterLevelCancelCooldownTime", &OffersEnterLevelCancelCooldownTime}};
    }
};

/// The model of the offers record.
class SaveModelOffers final : public SaveModelVersioned<SaveDataOffers> {
public:
    using SaveModelVersioned::SaveModelVersioned;
};
