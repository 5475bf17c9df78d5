#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/LevelTemplate.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

/// Reading and writing level files for the level tool's commands; every failure is written to the
/// error stream and answered with nothing (or false).
class LevelFiles {
public:
    static std::optional<ColorSchemesSettings> LoadSettings(const std::filesystem::path& configDir,
                                                            std::ostream& err);
    /// The figure names other than "none", in the colour schemes' order.
    static std::vector<std::string> FigureNames(const ColorSchemesSettings& settings);
    static std::optional<LevelTemplate> Read(const std::filesystem::path& file,
                                             const ColorSchemesSettings& settings, std::ostream& err);
    /// Writes the level beside the file first, so a failed write leaves the old file as it was.
    static bool Write(const std::filesystem::path& file, const LevelTemplate& level, std::ostream& err);
    /// Writes any text the same safe way.
    static bool WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& err);
    /// A level file of a levels folder (level_NNN.json), not the tool's other files there.
    static bool IsLevelFile(const std::filesystem::path& file);
    static std::optional<std::string> ReadText(const std::filesystem::path& file, std::ostream& err);
};
