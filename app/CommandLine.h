#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace pr {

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
};

/// Reads the command line: `--name value` or `--name=value`; a repeated option keeps its last value.
class CommandLine {
public:
    /// The options, or a message that names the offending argument. `arguments` excludes the
    /// program name.
    static std::variant<CommandLineOptions, std::string> Parse(std::span<const std::string_view> arguments);
    static std::string Usage(std::string_view program);
};

} // namespace pr
