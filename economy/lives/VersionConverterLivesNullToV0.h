#pragma once

#include "foundation/save/VersionConverterLegacyKeysBase.h"
#include "platform/datetime/Calendar.h"

/// Brings an unversioned lives record to "1.0", copying the old keys "Lives" and
/// "LivesInfinityAppliedDurationInSec" and the two old date-time keys, each a text holding
/// {"value": file time} read as local time (an empty text is skipped).
class VersionConverterLivesNullToV0 final : public VersionConverterLegacyKeysBase {
public:
    VersionConverterLivesNullToV0(const pr::IPreferenceStore& store, const pr::Calendar& calendar)
        : VersionConverterLegacyKeysBase(store), _calendar(calendar) {}

protected:
    void UpgradeProperties(Json& object) const override;

private:
    void CopyLegacyDateTime(Json& object, std::string_view key) const;

    const pr::Calendar& _calendar;
};
