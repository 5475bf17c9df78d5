/*
 * Holds the single settings object, loaded on first demand from the resources folder and parsed by
 * SettingsReader. A failed load still yields an object, built from the code defaults, so callers
 * of Instance get a usable pointer. Reset and SetInstance work on the same holder and destroy the
 * previous object, which ends the life of pointers handed out earlier.
 */
#include "sdk/core/settings/Settings.h"

#include "platform/assets/Resources.h"
#include "platform/log/Log.h"
#include "sdk/core/SdkEnvironment.h"
#include "sdk/core/privacy/PrivacyPolicyTexts.h"
#include "sdk/core/settings/SettingsReader.h"

#include <fmt/format.h>

namespace quendel {

namespace {
std::unique_ptr<Settings>& Loaded() {
    static std::unique_ptr<Settings> settings;
    return settings;
}

std::unique_ptr<Settings> Load() {
    const pr::Resources resources(SdkEnvironment::ResourcesRoot());
    pr::TextLoadResult text = resources.LoadText(Settings::AssetFile);
    std::string error;
    std::unique_ptr<Settings> settings;
    if (text)
        settings = SettingsReader::Read(*text.text, Settings::AssetFile, error);
    else
        error = text.error;
    // Reached both for a file that did not load and for text that was refused; error carries the
    // reason of whichever failed.
    if (!settings) {
        pr::Log::Error(fmt::format("Quendel:E: The SDK settings {} cannot be used ({}); the SDK runs on its "
                                   "code defaults",
                                   Settings::AssetFile, error));
        settings = std::make_unique<Settings>();
    }
    return settings;
}
} // namespace

Settings* Settings::Instance() {
    // Setting a null instance has the effect of Reset: the next call loads again.
    if (!Loaded()) Loaded() = Load();
    return Loaded().get();
}

void Settings::Reset() { Loaded().reset(); }
void Settings::SetInstance(std::unique_ptr<Settings> settings) { Loaded() = std::move(settings); }

void PrivacyPolicySettings::SetPrivacyPolicyTexts(std::shared_ptr<quendel::PrivacyPolicyTexts> texts) {
    if (!texts) {
        pr::Log::Error("Quendel:E: Texts overrides object is null!");
        return;
    }
    PrivacyPolicyTexts = std::move(texts);
}

const AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(int adType) const {
    // Compares whole values, not flags: asking for 3 does not find entries of type 1 or 2. The
    // result points into the list and is valid until the list changes.
    for (const AdModuleSettings& module : _adModulesSettings)
        if (module._adType == adType) return &module;
    return nullptr;
}

} // namespace quendel
