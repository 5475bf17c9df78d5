/*
 * Hands one integer to the base class's legacy copy; the key is spelled the same in the old store
 * and in the new record, so one constant serves as both arguments.
 */
#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/save/VersionConverterLegacyKeysBase.h"

/// Brings an unversioned feature-progress record to "1.0", copying the old key
/// "LastSeenFeatureUnlockOnLevelNumber".
class VersionConverterProgressFeaturesNullToV0 final : public VersionConverterLegacyKeysBase {
public:
    using VersionConverterLegacyKeysBase::VersionConverterLegacyKeysBase;

protected:
    void UpgradeProperties(Json& object) const override {
        CopyLegacyInt(object, SaveDataKey::LastSeenFeatureUnlockOnLevelNumber,
                      SaveDataKey::LastSeenFeatureUnlockOnLevelNumber);
    }
};
