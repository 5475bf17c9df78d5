// Level files from outside: every mutant is read and validated as the level loader does.
#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "platform/assets/Resources.h"
#include "tests/fuzz/FuzzDriver.h"

#include <optional>
#include <stdexcept>

// Each mutant goes through the callback, and the result of Parse is dropped because only a crash
// or an escaping exception counts.
int main(int argc, char** argv) {
    std::optional<FigureCatalog> figures;
    return fuzz::RunFuzz(argc, argv, "fuzz_level_file", [&](std::string_view text, std::string_view config) {
        // The catalog is built on the first mutant, as the config folder arrives only as an
        // argument of the callback, and is then reused.
        if (!figures) {
            const auto settings = ColorSchemesSettingsReader::Load(pr::Resources(std::string(config)));
            if (!settings) throw std::runtime_error("the colour schemes of --config do not load");
            figures.emplace(settings.Value->GameElementsFigures);
        }
        (void)LevelTemplateFile::Parse(text, "levels/fuzz.json", *figures);
    });
}
