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

int Usage() {
    std::cerr << "usage: level_tool [--config-dir DIR] validate|bake FILE...\n"
                 "  validate  reads and checks each level file\n"
                 "  bake      settles each level's ropes and stores their particle state in the file\n";
    return kUsageError;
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
    if (files.empty() || (command != "validate" && command != "bake")) return Usage();
    LevelToolCommands commands(pr::Resources::DefaultRoot(configDir));
    return command == "validate" ? commands.Validate(files, std::cout, std::cerr)
                                 : commands.Bake(files, std::cout, std::cerr);
}
