#include "platform/assets/Resources.h"
#include "tools/level_tool/LevelToolCommands.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kUsageError = 2;

/// A command over level files, as a member of the commands.
using FileCommand = int (LevelToolCommands::*)(const std::vector<std::filesystem::path>&, std::ostream&,
                                               std::ostream&) const;

struct CommandEntry {
    std::string_view name;
    FileCommand run;
};

constexpr CommandEntry kCommands[] = {
    {"validate", &LevelToolCommands::Validate},
    {"bake", &LevelToolCommands::Bake},
    {"verify", &LevelToolCommands::Verify},
};

int Usage() {
    std::cerr << "usage: level_tool [--config-dir DIR] validate|bake|verify FILE...\n"
                 "  validate  reads and checks each level file\n"
                 "  bake      settles each level's ropes and stores their particle state in the file\n"
                 "  verify    plays each level's stored solution through the game and says whether it wins\n";
    return kUsageError;
}

const CommandEntry* FindCommand(std::string_view name) {
    for (const CommandEntry& entry : kCommands)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> configDir;
    std::string command;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--config-dir") {
            if (++i >= argc) return Usage();
            configDir = argv[i];
        } else if (command.empty()) {
            command = argument;
        } else {
            files.emplace_back(argument);
        }
    }
    const CommandEntry* entry = FindCommand(command);
    if (files.empty() || !entry) return Usage();
    LevelToolCommands commands(pr::Resources::DefaultRoot(configDir));
    return (commands.*entry->run)(files, std::cout, std::cerr);
}
