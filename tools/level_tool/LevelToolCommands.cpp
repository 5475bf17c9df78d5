#include "tools/level_tool/LevelToolCommands.h"

#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/levels/LevelTemplateWriter.h"
#include "platform/assets/Resources.h"
#include "tools/level_tool/LevelBaker.h"
#include "tools/level_tool/LevelReplay.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

namespace {

std::optional<ColorSchemesSettings> LoadSettings(const std::filesystem::path& configDir, std::ostream& err) {
    auto settings = ColorSchemesSettingsReader::Load(pr::Resources(configDir));
    for (const DataError& error : settings.Errors)
        err << error.Text() << '\n';
    if (!settings) err << "the colour schemes in " << configDir.string() << " cannot be read\n";
    return settings.Value;
}

std::optional<std::string> ReadText(const std::filesystem::path& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << file.string() << ": cannot be opened\n";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The level read and checked, or nothing (its errors written to `err`).
std::optional<LevelTemplate> ReadLevel(const std::filesystem::path& file, const FigureCatalog& figures,
                                       std::ostream& err) {
    std::optional<std::string> text = ReadText(file, err);
    if (!text) return std::nullopt;
    auto level = LevelTemplateFile::Parse(*text, file.string(), figures);
    for (const DataError& error : level.Errors)
        err << error.Text() << '\n';
    return level.Value;
}

/// Writes the whole text beside the file first, so a failed write leaves the old file as it was.
bool WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    std::filesystem::path temporary = file;
    temporary += ".baking";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            err << file.string() << ": cannot be written\n";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) err << file.string() << ": cannot be replaced: " << error.message() << '\n';
    return !error;
}

} // namespace

int LevelToolCommands::ForEachLevel(const std::vector<std::filesystem::path>& files, std::ostream& err,
                                    const LevelStep& step) const {
    std::optional<ColorSchemesSettings> settings = LoadSettings(_configDir, err);
    if (!settings) return 1;
    FigureCatalog figures(settings->GameElementsFigures);
    int failures = 0;
    for (const std::filesystem::path& file : files) {
        std::optional<LevelTemplate> level = ReadLevel(file, figures, err);
        failures += step(file, level ? &*level : nullptr, *settings) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

int LevelToolCommands::Validate(const std::vector<std::filesystem::path>& files, std::ostream& out,
                                std::ostream& err) const {
    return ForEachLevel(
        files, err,
        [&out](const std::filesystem::path& file, const LevelTemplate* level, const ColorSchemesSettings&) {
            out << file.string() << (level ? ": valid" : ": refused") << '\n';
            return level != nullptr;
        });
}

int LevelToolCommands::Bake(const std::vector<std::filesystem::path>& files, std::ostream& out,
                            std::ostream& err) const {
    return ForEachLevel(files, err,
                        [&out, &err](const std::filesystem::path& file, const LevelTemplate* level,
                                     const ColorSchemesSettings& settings) {
                            if (!level) {
                                out << file.string() << ": refused, not baked\n";
                                return false;
                            }
                            LevelBaker::Result baked = LevelBaker::Bake(*level, settings, file.string());
                            bool written = WriteText(file, LevelTemplateWriter::Write(baked.Level), err);
                            out << fmt::format("{}: {} {} elements, {} after {:.2f} s\n", file.string(),
                                               written ? "baked" : "not written", baked.Elements,
                                               baked.Settled ? "settled" : "still moving", baked.Seconds);
                            return written && baked.Settled;
                        });
}

int LevelToolCommands::Verify(const std::vector<std::filesystem::path>& files, std::ostream& out,
                              std::ostream& err) const {
    return ForEachLevel(files, err,
                        [&out](const std::filesystem::path& file, const LevelTemplate* level,
                               const ColorSchemesSettings& settings) {
                            if (!level) {
                                out << file.string() << ": refused, not verified\n";
                                return false;
                            }
                            if (level->Solution.empty()) {
                                out << file.string() << ": no solution\n";
                                return false;
                            }
                            SolutionOutcome outcome = LevelReplay::Play(file, settings);
                            out << file.string() << ": " << outcome.Describe() << '\n';
                            return outcome.Result == SolutionResult::Won;
                        });
}
