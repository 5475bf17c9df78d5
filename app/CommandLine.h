#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pr {

/// How many levels the self-playing mode plays.
struct AutoplayRequest {
    /// Every level from the start level to the last of the level set, tutorials and main list once.
    bool all = false;
    int levels = 0;
    bool operator==(const AutoplayRequest&) const = default;
};

/// What the program was asked to do on its command line.
struct CommandLineOptions {
    bool help = false;
    /// No window: with a frame count, the manual clock runs exactly that many frames.
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configDir;
    /// A PNG of what the screen shows after the last frame (after `frames` frames when given).
    std::optional<std::filesystem::path> screenshot;
    /// The level to start with, instead of the saved one.
    std::optional<int> level;
    /// The named level set to play, instead of the authored one.
    std::optional<std::string> levelSet;
    /// Plays levels by their stored solutions and exits: 0 when every one is won.
    std::optional<AutoplayRequest> autoplay;
    /// Scripts the outside services' stand-ins.
    std::optional<std::filesystem::path> scenario;
    /// Accepts the privacy window for this run (nobody is there to click it).
    bool acceptPrivacy = false;
};

/// Reads the command line: `--name value` or `--name=value`; a repeated option keeps its last value.
class CommandLine {
public:
    /// The options, or a message that names the offending argument. `arguments` excludes the
    /// program name.
    static std::variant<CommandLineOptions, std::string> Parse(std::span<const std::string_view> arguments);
    /// What is wrong with the folders the options name, or empty: the configuration folder must
    /// exist and hold files; the data folder and the screenshot may be new, but the folder they go
    /// into must exist, so a mistyped path is said instead of created.
    static std::string CheckPaths(const CommandLineOptions& options);
    static std::string Usage(std::string_view program);
};

} // namespace pr
