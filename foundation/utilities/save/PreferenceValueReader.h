#pragma once

#include "platform/prefs/IPreferenceStore.h"

#include <optional>
#include <string>
#include <string_view>

/// Typed reads that tell "absent or of another type" apart from a stored value, which the store's
/// getters with a default cannot.
class PreferenceValueReader {
public:
    explicit PreferenceValueReader(const pr::IPreferenceStore& store) : _store(store) {}

    std::optional<int> Int(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    std::optional<std::string> Text(std::string_view key) const;
    /// Whatever the key holds written as text; none when absent.
    std::optional<std::string> AnyAsText(std::string_view key) const;

private:
    const pr::IPreferenceStore& _store;
};
