/*
 * Reads typed values from a preference store, answering none instead of a default, and turns what
 * a key holds into text by trying the typed reads in turn.
 */
#include "foundation/utilities/save/PreferenceValueReader.h"

#include <fmt/format.h>

// A key of another type answers each of two different defaults; a stored value answers the same both times.

std::optional<int> PreferenceValueReader::Int(std::string_view key) const {
    if (!_store.HasKey(key)) return std::nullopt;
    const int first = _store.GetInt(key, 0);
    // A stored 0 reads 0 both times and is answered; a key of another type reads 0 and then 1, so
    // it gives none.
    if (first != _store.GetInt(key, 1)) return std::nullopt;
    return first;
}

std::optional<float> PreferenceValueReader::Float(std::string_view key) const {
    if (!_store.HasKey(key)) return std::nullopt;
    const float first = _store.GetFloat(key, 0.0f);
    if (first != _store.GetFloat(key, 1.0f)) return std::nullopt;
    return first;
}

std::optional<std::string> PreferenceValueReader::Text(std::string_view key) const {
    if (!_store.HasKey(key)) return std::nullopt;
    std::string first = _store.GetString(key, "");
    if (first != _store.GetString(key, "-")) return std::nullopt;
    return first;
}

std::optional<std::string> PreferenceValueReader::AnyAsText(std::string_view key) const {
    if (auto text = Text(key)) return text;
    if (auto number = Int(key)) return std::to_string(*number);
    // The shortest decimals that read back as the same float are written: 0.1f gives 0.1, where
    // std::to_string would give 0.100000.
    if (auto number = Float(key)) return fmt::format("{}", *number);
    return std::nullopt;
}
