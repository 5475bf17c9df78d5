#pragma once

#include "foundation/save/VersionConverterLegacyKeysBase.h"

#include <string>
#include <vector>

/// Brings an unversioned boosters record to "1.0": for each configured booster id, in list order, the
/// old key of that id becomes its count in `Boosters`; then the old key
/// "LastSeenBoosterUnlockOnLevelNumber" is copied. Old keys of other ids are ignored.
class VersionConverterBoostersNullToV0 final : public VersionConverterLegacyKeysBase {
public:
    VersionConverterBoostersNullToV0(const pr::IPreferenceStore& store, std::vector<std::string> boosterIds)
        : VersionConverterLegacyKeysBase(store), _boosterIds(std::move(boosterIds)) {}

protected:
    void UpgradeProperties(Json& object) const override;

private:
    std::vector<std::string> _boosterIds;
};
