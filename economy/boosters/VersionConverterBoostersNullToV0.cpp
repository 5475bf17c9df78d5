/*
 * Gathers the old per-booster counts in one nested `Boosters` object, then copies the level of the
 * last introduction.
 */
#include "economy/boosters/VersionConverterBoostersNullToV0.h"

#include "foundation/save/SaveDataKey.h"

void VersionConverterBoostersNullToV0::UpgradeProperties(Json& object) const {
    for (const std::string& boosterId : _boosterIds) {
        const auto count = ReadLegacyInt(boosterId);
        if (!count) continue;
        // Reached only once a count was read; a value that is not an object is replaced.
        Json& boosters = object["Boosters"];
        if (!boosters.is_object()) boosters = Json::object();
        boosters[boosterId] = *count;
    }
    CopyLegacyInt(object, SaveDataKey::LastSeenBoosterUnlockOnLevelNumber,
                  SaveDataKey::LastSeenBoosterUnlockOnLevelNumber);
}
