/*
 * Passes records straight to the preference store and flushes it after each write or reset, so
 * that a change does not wait for a later flush.
 */
#include "foundation/utilities/save/PreferencesExtraSaveCallDataSaver.h"

#include "foundation/utilities/save/PreferenceValueReader.h"

void PreferencesExtraSaveCallDataSaver::ResetData() {
    _store.DeleteAll();
    _store.Flush();
}

bool PreferencesExtraSaveCallDataSaver::HasKey(std::string_view key) const { return _store.HasKey(key); }

std::string PreferencesExtraSaveCallDataSaver::Load(std::string_view key, std::string_view defaultValue) const {
    return _store.GetString(key, defaultValue);
}

std::optional<std::string> PreferencesExtraSaveCallDataSaver::LoadAnyAsText(std::string_view key) const {
    return PreferenceValueReader(_store).AnyAsText(key);
}

bool PreferencesExtraSaveCallDataSaver::Save(std::string_view key, std::string_view text) {
    const bool stored = _store.SetString(key, text);
    // The flush runs even when the store refused the text; joining the two calls with && would
    // skip it.
    const bool flushed = _store.Flush();
    return stored && flushed;
}
