/*
 * Carries the old lives keys into the versioned record, turning the two deadlines from their old
 * JSON form into ISO 8601 text.
 */
#include "economy/lives/VersionConverterLivesNullToV0.h"

#include "foundation/data/JsonDateTime.h"
#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/log/QDLog.h"

void VersionConverterLivesNullToV0::UpgradeProperties(Json& object) const {
    CopyLegacyInt(object, SaveDataKey::Lives, SaveDataKey::Lives);
    CopyLegacyDateTime(object, SaveDataKey::NextLiveRefillCompleteTime);
    CopyLegacyDateTime(object, SaveDataKey::LivesInfinityEndTime);
    CopyLegacyInt(object, SaveDataKey::LivesInfinityAppliedDurationInSec, SaveDataKey::LivesInfinityAppliedDurationInSec);
}

void VersionConverterLivesNullToV0::CopyLegacyDateTime(Json& object, std::string_view key) const {
    const auto text = ReadLegacyText(key);
    // A missing or empty key is normal, since no refill or period may have been running; the field
    // is left alone without a log.
    if (!text || text->empty()) return;
    const auto stored = JsonDateTime::FromJson(*text);
    // An unreadable time is logged and skipped, and the other keys are still copied.
    if (!stored) {
        QDLog::LogError("The old key " + std::string(key) + " holds no {\"value\": file time}; it is not copied",
                        DebugColor::Red);
        return;
    }
    ChangeReactiveValue(object, key, stored->ToLocal(_calendar).ToIso8601());
}
