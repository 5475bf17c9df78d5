/*
 * Turns the argument list into a CommandLineOptions value or the text of the first error, using a
 * table that pairs each option name with the function that stores its value. Parse splits and
 * matches the arguments, and the table's functions check the values. Whether the named folders
 * exist is left to CheckPaths, a separate step on the finished options. A new option needs a table
 * row, a field to store into and a line in Usage.
 */
#include "app/CommandLine.h"

#include "gameplay/loader/LevelNumbers.h"

#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <vector>

namespace pr {

namespace {

using Result = std::variant<CommandLineOptions, std::string>;

/// One known option: whether it takes a value, and what it does with it (an error text or empty).
struct OptionSpec {
    std::string_view name;
    bool takesValue;
    // Options that take no value are handed empty text and ignore it. A non-empty return stops
    // Parse.
    std::function<std::string(CommandLineOptions&, std::string_view)> apply;
};

std::string ParseFrames(CommandLineOptions& options, std::string_view text) {
    int64_t frames = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    // from_chars stops at the first character it cannot use, so the end check refuses "12x", which
    // would otherwise pass as 12. Empty text, a leading plus or space, and a number too large for
    // int64_t come back as an error; -5 parses but fails the range check.
    if (error != std::errc() || end != text.data() + text.size() || frames < 0)
        return fmt::format("--frames needs a whole number of frames, 0 or more, not \"{}\"", text);
    options.frames = frames;
    return {};
}

/// A whole number of at least 1 in the whole text.
std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same whole-text test as in ParseFrames, but from 1 up: "3" gives 3, while "0" and "3x"
    // give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

std::string ParseLevel(CommandLineOptions& options, std::string_view text) {
    // The field is written before the check; on a refusal Parse returns only the text, so the bad
    // number does not reach the caller.
    options.level = ParseCount(text);
    if (!options.level || !LevelNumbers::Contains(*options.level))
        return fmt::format("--level needs a level number from {} to {}, not \"{}\"", LevelNumbers::First,
                           LevelNumbers::Last, text);
    return {};
}

std::string ParseAutoplay(CommandLineOptions& options, std::string_view text) {
    if (text == "all") {
        // With all set, the 0 is not a count of levels.
        options.autoplay = AutoplayRequest{true, 0};
        return {};
    }
    std::optional<int> levels = ParseCount(text);
    if (!levels)
        return fmt::format("--autoplay needs a number of levels, 1 or more, or \"all\", not \"{}\"", text);
    options.autoplay = AutoplayRequest{false, *levels};
    return {};
}

std::string ParsePath(std::optional<std::filesystem::path>& target, std::string_view option,
                      std::string_view what, std::string_view text) {
    // An empty value, as in --data-dir= with nothing after the sign, is refused here, so a path
    // that is set is not empty.
    if (text.empty()) return fmt::format("{} needs a {}", option, what);
    target = std::filesystem::path(text);
    return {};
}

std::string ParseFolder(std::optional<std::filesystem::path>& target, std::string_view option,
                        std::string_view text) {
    return ParsePath(target, option, "folder", text);
}

const std::vector<OptionSpec>& Specs() {
    // Built on the first call and not changed afterwards, so the pointers FindSpec returns into it
    // stay valid while arguments are parsed.
    static const std::vector<OptionSpec> specs = {
        {"--help", false,
         [](CommandLineOptions& o, std::string_view) {
             o.help = true;
             return std::string();
         }},
        {"--headless", false,
         [](CommandLineOptions& o, std::string_view) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", true, ParseFrames},
        {"--data-dir", true,
         [](CommandLineOptions& o, std::string_view v) { return ParseFolder(o.dataDir, "--data-dir", v); }},
        {"--config-dir", true,
         [](CommandLineOptions& o, std::string_view v) {
             return ParseFolder(o.configDir, "--config-dir", v);
         }},
        {"--screenshot", true,
         [](CommandLineOptions& o, std::string_view v) {
             return ParsePath(o.screenshot, "--screenshot", "file", v);
         }},
        {"--level", true, ParseLevel},
        {"--level-set", true,
         [](CommandLineOptions& o, std::string_view v) {
             if (v.empty()) return std::string("--level-set needs the name of a level set");
             o.levelSet = std::string(v);
             return std::string();
         }},
        {"--autoplay", true, ParseAutoplay},
        {"--scenario", true,
         [](CommandLineOptions& o, std::string_view v) {
             return ParsePath(o.scenario, "--scenario", "file", v);
         }},
        {"--accept-privacy", false,
         [](CommandLineOptions& o, std::string_view) {
             o.acceptPrivacy = true;
             return std::string();
         }},
    };
    return specs;
}

const OptionSpec* FindSpec(std::string_view name) {
    for (const auto& spec : Specs())
        if (spec.name == name) return &spec;
    return nullptr;
}

/// The folder `path` goes into; a trailing separator names the folder itself.
std::filesystem::path ParentOf(const std::filesystem::path& path) {
    std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
    // From /home, data/new/ becomes /home/data/new/, whose file name is empty; this step makes it
    // /home/data/new, and the result is /home/data. Without it the result would be /home/data/new,
    // the folder that is still to be made.
    if (!absolute.has_filename()) absolute = absolute.parent_path();
    return absolute.parent_path();
}

std::string CheckConfigFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return fmt::format("--config-dir \"{}\" is not a folder", folder.string());
    // is_empty returns false when it fails, so the error has to be read after it; otherwise an
    // unreadable folder would pass as a filled one.
    if (std::filesystem::is_empty(folder, error) || error)
        return fmt::format("--config-dir \"{}\" holds no configuration (it is empty or cannot be read)",
                           folder.string());
    return {};
}

/// `path` may be created, but only inside a folder that exists.
std::string CheckNewPath(std::string_view option, const std::filesystem::path& path, bool isFolder) {
    std::error_code error;
    // A path that exists only has to be of the right kind; a folder's contents are not looked at.
    if (std::filesystem::exists(path, error)) {
        if (isFolder && !std::filesystem::is_directory(path, error))
            return fmt::format("{} \"{}\" is a file, not a folder", option, path.string());
        if (!isFolder && std::filesystem::is_directory(path, error))
            return fmt::format("{} \"{}\" is a folder, not a file", option, path.string());
        return {};
    }
    const std::filesystem::path parent = ParentOf(path);
    // Just the last part of the path may be new: with /data present, /data/a passes, but /data/a/b
    // fails while a is missing.
    if (!std::filesystem::is_directory(parent, error))
        return fmt::format("{} \"{}\": the folder \"{}\" it goes into does not exist", option, path.string(),
                           parent.string());
    return {};
}

} // namespace

std::string CommandLine::CheckPaths(const CommandLineOptions& options) {
    // The first problem wins, since the later checks run only while this text is empty.
    std::string error;
    if (options.configDir) error = CheckConfigFolder(*options.configDir);
    if (error.empty() && options.dataDir) error = CheckNewPath("--data-dir", *options.dataDir, true);
    if (error.empty() && options.screenshot) error = CheckNewPath("--screenshot", *options.screenshot, false);
    return error;
}

Result CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLineOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) return fmt::format("unexpected argument \"{}\"", argument);
        size_t equals = argument.find('=');
        // Without an equals sign, find returns npos and substr takes the whole argument. The first
        // sign splits, so --config-dir=a=b gives the value a=b.
        std::string_view name = argument.substr(0, equals);
        const OptionSpec* spec = FindSpec(name);
        if (!spec) return fmt::format("unknown option \"{}\"", name);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = argument.substr(equals + 1);
        // A sign with nothing after it still counts as a value, so --headless= is refused.
        if (!spec->takesValue && value) return fmt::format("{} takes no value", name);
        if (spec->takesValue && !value) {
            if (i + 1 >= arguments.size()) return fmt::format("{} needs a value", name);
            // The next argument is taken as it stands and the loop skips it, so --frames -5
            // reaches ParseFrames as -5 and is refused there.
            value = arguments[++i];
        }
        // Storing overwrites the field, which is why the last repeat wins. One error ends parsing
        // and drops the options read so far.
        if (std::string error = spec->apply(options, value.value_or("")); !error.empty()) return error;
    }
    return options;
}

std::string CommandLine::Usage(std::string_view program) {
    // The text is a format string: the one pair of braces takes the program name, and a literal
    // brace would have to be doubled.
    return fmt::format("usage: {} [options]\n"
                       "  --headless          run without a window\n"
                       "  --frames N          stop after N frames (headless: exactly N frames of 1/60 s)\n"
                       "  --data-dir DIR      keep the player's data in DIR\n"
                       "  --config-dir DIR    read the game's configuration from DIR\n"
                       "  --screenshot FILE   write what the screen shows at the end as a PNG file\n"
                       "  --level N           start with level N instead of the saved level\n"
                       "  --level-set NAME    play the named level set (unknown names end with exit code 2)\n"
                       "  --autoplay N|all    play N levels (or all to the set's last) by their stored\n"
                       "                      solutions, one line per level, and exit: 0 when all are won\n"
                       "  --scenario FILE     script the outside services' stand-ins (see docs/sdk.md)\n"
                       "  --accept-privacy    accept the privacy window for this run, for runs that nobody\n"
                       "                      watches (headless, the self-playing demo, CI)\n"
                       "  --help              show this text\n",
                       program);
}

} // namespace pr
