#pragma once

#include "foundation/utilities/save/IDataSaver.h"
#include "platform/prefs/IPreferenceStore.h"

/// The saver over the device preference store that flushes the store after every save.
class PreferencesExtraSaveCallDataSaver final : public IDataSaver {
public:
    explicit PreferencesExtraSaveCallDataSaver(pr::IPreferenceStore& store) : _store(store) {}

    void ResetData() override;
    bool HasKey(std::string_view key) const override;
    std::string Load(std::string_view key, std::string_view defaultValue) const override;
    std::optional<std::string> LoadAnyAsText(std::string_view key) const override;
    bool Save(std::string_view key, std::string_view text) override;

private:
    pr::IPreferenceStore& _store;
};
