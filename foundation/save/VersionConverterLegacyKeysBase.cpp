/*
 * Reads old single-key values for subclasses, telling an absent key, which is passed over
 * silently, from a key of the wrong type, which is logged.
 */
#include "foundation/save/VersionConverterLegacyKeysBase.h"

#include "foundation/utilities/log/QDLog.h"

VersionConverterLegacyKeysBase::VersionConverterLegacyKeysBase(const pr::IPreferenceStore& store)
    : VersionConverterReactiveBase(std::nullopt, "1.0"), _legacy(store), _store(store) {}

std::optional<int> VersionConverterLegacyKeysBase::ReadLegacyInt(std::string_view storeKey) const {
    auto value = _legacy.Int(storeKey);
    // No value although the key exists means a type mismatch: "Lives" held as text logs an error
    // and gives none, while a missing "Lives" just gives none.
    if (!value && _store.HasKey(storeKey)) LogWrongType(storeKey, "an integer");
    return value;
}

std::optional<std::string> VersionConverterLegacyKeysBase::ReadLegacyText(std::string_view storeKey) const {
    auto value = _legacy.Text(storeKey);
    if (!value && _store.HasKey(storeKey)) LogWrongType(storeKey, "a text");
    return value;
}

void VersionConverterLegacyKeysBase::CopyLegacyInt(Json& object, std::string_view storeKey,
                                                   std::string_view member) const {
    // Without a value the member is not touched, so it keeps whatever the object already held.
    if (auto value = ReadLegacyInt(storeKey)) ChangeReactiveValue(object, member, *value);
}

void VersionConverterLegacyKeysBase::LogWrongType(std::string_view storeKey, std::string_view expected) const {
    QDLog::LogError("The old key " + std::string(storeKey) + " does not hold " + std::string(expected) +
                        "; it is not copied",
                    DebugColor::Red);
}
