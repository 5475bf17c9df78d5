#pragma once

#include "foundation/utilities/save/PreferenceValueReader.h"
#include "foundation/utilities/save/VersionConverterReactiveBase.h"
#include "platform/prefs/IPreferenceStore.h"

#include <string_view>

/// The conversion from no version to "1.0" of a record whose values earlier forms of the game kept
/// under single keys of the store: upgrading copies each key that is present (it stays in the store);
/// downgrading does nothing.
class VersionConverterLegacyKeysBase : public VersionConverterReactiveBase {
public:
    explicit VersionConverterLegacyKeysBase(const pr::IPreferenceStore& store);

protected:
    void DowngradeProperties(Json&) const override {}

    /// The integer under `storeKey`; none when the key is absent, or (logged) when it holds no integer.
    std::optional<int> ReadLegacyInt(std::string_view storeKey) const;
    /// The text under `storeKey`; none when the key is absent, or (logged) when it holds no text.
    std::optional<std::string> ReadLegacyText(std::string_view storeKey) const;
    /// Copies the integer under `storeKey` into the reactive member `member`.
    void CopyLegacyInt(Json& object, std::string_view storeKey, std::string_view member) const;

private:
    void LogWrongType(std::string_view storeKey, std::string_view expected) const;

    PreferenceValueReader _legacy;
    const pr::IPreferenceStore& _store;
};
