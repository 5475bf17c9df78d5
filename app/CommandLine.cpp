#include "app/CommandLine.h"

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
    std::function<std::string(CommandLineOptions&, std::string_view)> apply;
};

std::string ParseFrames(CommandLineOptions& options, std::string_view text) {
    int64_t frames = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames < 0)
        return fmt::format("--frames needs a whole number of frames, 0 or more, not \"{}\"", text);
    options.frames = frames;
    return {};
}

std::string ParsePath(std::optional<std::filesystem::path>& target, std::string_view option,
                      std::string_view what, std::string_view text) {
    if (text.empty()) return fmt::format("{} needs a {}", option, what);
    target = std::filesystem::path(text);
    return {};
}

std::string ParseFolder(std::optional<std::filesystem::path>& target, std::string_view option,
                        std::string_view text) {
    return ParsePath(target, option, "folder", text);
}

const std::vector<OptionSpec>& Specs() {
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
    };
    return specs;
}

const OptionSpec* FindSpec(std::string_view name) {
    for (const auto& spec : Specs())
        if (spec.name == name) return &spec;
    return nullptr;
}

} // namespace

Result CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLineOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) return fmt::format("unexpected argument \"{}\"", argument);
        size_t equals = argument.find('=');
        std::string_view name = argument.substr(0, equals);
        const OptionSpec* spec = FindSpec(name);
        if (!spec) return fmt::format("unknown option \"{}\"", name);
        std::optional<std::string_view> value;
        if (equals != std::string_view::npos) value = argument.substr(equals + 1);
        if (!spec->takesValue && value) return fmt::format("{} takes no value", name);
        if (spec->takesValue && !value) {
            if (i + 1 >= arguments.size()) return fmt::format("{} needs a value", name);
            value = arguments[++i];
        }
        if (std::string error = spec->apply(options, value.value_or("")); !error.empty()) return error;
    }
    return options;
}

std::string CommandLine::Usage(std::string_view program) {
    return fmt::format("usage: {} [options]\n"
                       "  --headless          run without a window\n"
                       "  --frames N          stop after N frames (headless: exactly N frames of 1/60 s)\n"
                       "  --data-dir DIR      keep the player's data in DIR\n"
                       "  --config-dir DIR    read the game's configuration from DIR\n"
                       "  --screenshot FILE   write what the screen shows at the end as a PNG file\n"
                       "  --help              show this text\n",
                       program);
}

} // namespace pr
