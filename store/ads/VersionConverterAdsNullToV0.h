#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/save/VersionConverterLegacyKeysBase.h"

/// Brings an unversioned ads record to "1.0": the old integer "IsNoAdsActivated" is on when above 0,
/// "AdsPassedDelayInSec" is copied as it is.
class VersionConverterAdsNullToV0 final : public VersionConverterLegacyKeysBase {
public:
    using VersionConverterLegacyKeysBase::VersionConverterLegacyKeysBase;

protected:
    void UpgradeProperties(Json& object) const override {
        if (auto flag = ReadLegacyInt(SaveDataKey::IsNoAdsActivated)) {
            ChangeReactiveValue(object, SaveDataKey::IsNoAdsActivated, *flag > 0);
        }
        CopyLegacyInt(object, SaveDataKey::AdsPassedDelayInSec, SaveDataKey::AdsPassedDelayInSec);
    }
};
