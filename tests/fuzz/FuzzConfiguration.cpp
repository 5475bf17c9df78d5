// Configuration files from outside: every mutant is read as the level sets, the colour schemes and
// a localisation file.
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/loader/LevelSetsFile.h"
#include "platform/assets/AssetStore.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Localization.h"
#include "tests/fuzz/FuzzDriver.h"

#include <memory>
#include <string>

int main(int argc, char** argv) {
    // Filled on the first input, because the configuration directory is known only after RunFuzz
    // has read the arguments. It lives outside the callback so that later inputs reuse it.
    std::unique_ptr<pr::Resources> resources;
    // Declared after the resources it is created from, so this reference is released before they
    // are destroyed.
    std::shared_ptr<pr::AssetStore> store;
    pr::Localization localization;
    // The results are dropped on purpose: refusing a text is fine, and only an exception that
    // escapes counts as a failure.
    return fuzz::RunFuzz(
        argc, argv, "fuzz_configuration", [&](std::string_view text, std::string_view config) {
            if (!resources) {
                resources = std::make_unique<pr::Resources>(std::string(config));
                store = pr::AssetStore::Create(*resources);
            }
            (void)LevelSetsFile::Parse(text, LevelSetsFile::FileName, *resources, store);
            (void)ColorSchemesSettingsReader::Read(text, ColorSchemesSettingsReader::FileName);
            (void)localization.LoadFromJson("en", text, "localization/en.json");
        });
}
