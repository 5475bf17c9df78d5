/*
 * Moves level files and colour schemes between disk and memory, with messages going to the
 * caller's error stream. Levels are read as text and then parsed against the figures of the colour
 * schemes, and written by turning them into text that replaces the old file in one rename.
 */
#include "tools/level_tool/LevelFiles.h"

#include "gameplay/levels/ColorSchemesSettingsReader.h"
#include "gameplay/levels/LevelTemplateFile.h"
#include "gameplay/levels/LevelTemplateWriter.h"
#include "platform/assets/Resources.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

std::optional<ColorSchemesSettings> LevelFiles::LoadSettings(const std::filesystem::path& configDir,
                                                             std::ostream& err) {
    auto settings = ColorSchemesSettingsReader::Load(pr::Resources(configDir));
    // Messages are passed on whether or not a value came with them; the caller judges by the
    // returned value alone.
    for (const DataError& error : settings.Errors)
        err << error.Text() << '\n';
    if (!settings) err << "the colour schemes in " << configDir.string() << " cannot be read\n";
    return settings.Value;
}

std::vector<std::string> LevelFiles::FigureNames(const ColorSchemesSettings& settings) {
    std::vector<std::string> names;
    for (const GameElementsFigureData& figure : settings.GameElementsFigures)
        if (figure.Name != kNoFigure) names.push_back(figure.Name);
    return names;
}

std::optional<LevelTemplate> LevelFiles::Read(const std::filesystem::path& file,
                                              const ColorSchemesSettings& settings, std::ostream& err) {
    std::optional<std::string> text = ReadText(file, err);
    if (!text) return std::nullopt;
    auto level = LevelTemplateFile::Parse(*text, file.string(), FigureCatalog(settings.GameElementsFigures));
    for (const DataError& error : level.Errors)
        err << error.Text() << '\n';
    return level.Value;
}

bool LevelFiles::Write(const std::filesystem::path& file, const LevelTemplate& level, std::ostream& err) {
    return WriteText(file, LevelTemplateWriter::Write(level), err);
}

bool LevelFiles::WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    std::filesystem::path temporary = file;
    // The suffix is added to the whole name, so level_001.json is written as
    // level_001.json.writing. It stays in the same folder for the rename, and its extension keeps
    // it from being taken for a level file.
    temporary += ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // A file that could not be opened also ends up here, since writing to a failed stream
        // keeps it failed. The inner block closes the stream before the rename.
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

std::optional<std::string> LevelFiles::ReadText(const std::filesystem::path& file, std::ostream& err) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << file.string() << ": cannot be opened\n";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty string, not a missing value. Binary mode keeps line endings as
    // they are on disk.
    text << in.rdbuf();
    return text.str();
}

bool LevelFiles::IsLevelFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test.
    return file.extension() == ".json" && name.rfind("level_", 0) == 0;
}
