/*
 * Turns the command line into one call: options are taken out, the first remaining word names the
 * command and the others are its arguments. Small adapters of one signature, listed in a table,
 * convert the arguments and pass them to the command classes with the standard streams. An adapter
 * that cannot use its arguments answers kUsageError, and main then prints the usage text.
 */
#include "platform/assets/Resources.h"
#include "tools/level_tool/ContentCommands.h"
#include "tools/level_tool/LevelToolCommands.h"
#include "tools/level_tool/SetCommands.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Main prints the usage text whenever a command answers this code, so a command should not use it
// for a failure of its own.
constexpr int kUsageError = 2;

using Arguments = std::vector<std::string>;
using Command = int (*)(const std::filesystem::path& configDir, const Arguments& arguments);

/// Levels generated at once (--jobs).
int gJobs = 1;

std::vector<std::filesystem::path> Files(const Arguments& arguments, size_t from = 0) {
    // The start is capped at the end, so too few arguments give an empty list instead of an
    // iterator past the end.
    return {arguments.begin() + static_cast<std::ptrdiff_t>(std::min(from, arguments.size())),
            arguments.end()};
}

template <typename T> std::optional<T> Number(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and is refused, as are an empty text
    // and a value too large for T.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Needs no check for an empty list, because main has already refused one.
int Validate(const std::filesystem::path& configDir, const Arguments& arguments) {
    return LevelToolCommands(configDir).Validate(Files(arguments), std::cout, std::cerr);
}

int Bake(const std::filesystem::path& configDir, const Arguments& arguments) {
    return LevelToolCommands(configDir).Bake(Files(arguments), std::cout, std::cerr);
}

int Verify(const std::filesystem::path& configDir, const Arguments& arguments) {
    return LevelToolCommands(configDir).Verify(Files(arguments), std::cout, std::cerr);
}

int Solve(const std::filesystem::path& configDir, const Arguments& arguments) {
    return ContentCommands(configDir).Solve(Files(arguments), std::cout, std::cerr);
}

int Generate(const std::filesystem::path& configDir, const Arguments& arguments) {
    // With fewer than three arguments both numbers stay empty, so one test below covers missing
    // and malformed input alike.
    std::optional<int> step = arguments.size() > 2 ? Number<int>(arguments[0]) : std::nullopt;
    std::optional<std::uint64_t> seed =
        arguments.size() > 2 ? Number<std::uint64_t>(arguments[1]) : std::nullopt;
    if (!step || !seed) return kUsageError;
    // The job count comes from the global because the shared Command signature has no place for
    // it.
    return ContentCommands(configDir).Generate(*step, *seed, Files(arguments, 2), std::cout, std::cerr,
                                               gJobs);
}

int Rate(const std::filesystem::path& configDir, const Arguments& arguments) {
    return ContentCommands(configDir).Rate(Files(arguments), std::cout, std::cerr);
}

int Arrange(const std::filesystem::path& configDir, const Arguments& arguments) {
    if (arguments.size() < 2) return kUsageError;
    return SetCommands(configDir).Arrange(arguments[0], Files(arguments, 1), std::cout, std::cerr);
}

int Report(const std::filesystem::path& configDir, const Arguments& arguments) {
    if (arguments.size() != 1) return kUsageError;
    return SetCommands(configDir).Report(arguments[0], std::cout, std::cerr);
}

struct CommandEntry {
    std::string_view Name;
    std::string_view Usage;
    Command Run;
};

// A command is reachable only through its row here; Usage prints the rows in this order.
constexpr CommandEntry kCommands[] = {
    {"validate", "FILE...            reads and checks each level file", Validate},
    {"bake", "FILE...                settles each level's ropes and stores their particle state in the file",
     Bake},
    {"verify",
     "FILE...              plays each level's stored solution through the game and says whether it wins",
     Verify},
    {"solve", "FILE...               finds a shortest solution of each level and stores it in the file",
     Solve},
    {"generate",
     "STEP SEED FILE...  writes a new level of difficulty STEP into each file, laid, solved and rated",
     Generate},
    {"rate", "FILE...                solves each level, stores its solution and timer and keeps its rating",
     Rate},
    {"arrange",
     "SETS FILE...        orders the main levels FILE... of the sets default and ad_flow by rating", Arrange},
    {"report", "SETS                prints the level sets with each level's rating and checks them", Report},
};

int Usage() {
    std::cerr << "usage: level_tool [--config-dir DIR] [--jobs N] COMMAND ARGUMENTS\n";
    for (const CommandEntry& command : kCommands)
        std::cerr << "  " << command.Name << ' ' << command.Usage << '\n';
    return kUsageError;
}

const CommandEntry* FindCommand(std::string_view name) {
    for (const CommandEntry& entry : kCommands)
        if (entry.Name == name) return &entry;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> configDir;
    std::string command;
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--config-dir") {
            // The value is the next word, whatever it looks like; if the option is repeated, the
            // last value wins.
            if (++i >= argc) return Usage();
            configDir = argv[i];
        } else if (argument == "--jobs") {
            // The index moves on before the bound is tested, so a trailing --jobs yields no number
            // and ends in the usage text.
            std::optional<int> jobs = ++i < argc ? Number<int>(argv[i]) : std::nullopt;
            if (!jobs || *jobs < 1) return Usage();
            gJobs = *jobs;
        } else if (command.empty()) {
            // An unknown option given first also lands here and is refused later, when no command
            // has that name.
            command = argument;
        } else {
            arguments.emplace_back(argument);
        }
    }
    const CommandEntry* entry = FindCommand(command);
    // Each command in the table takes at least one argument, so an empty list is refused here for
    // all of them.
    if (arguments.empty() || !entry) return Usage();
    int code = entry->Run(pr::Resources::DefaultRoot(configDir), arguments);
    return code == kUsageError ? Usage() : code;
}
