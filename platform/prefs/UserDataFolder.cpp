/*
 * Finds the folder for a user's files and makes it. ReadEnvironment takes the variables from the
 * process, Resolve picks a path from them or from the override without creating anything, and
 * EnsureExists then makes the folder on disk.
 */
#include "platform/prefs/UserDataFolder.h"

#include "platform/log/Log.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace pr {

namespace {

constexpr const char* FolderName = "pinropes";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The strings of `entry` point into `buffer`, so the folder is copied out before `buffer`
    // goes. A user without an entry gives 0 with `found` null, hence both tests.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return found->pw_dir ? std::string(found->pw_dir) : std::string();
}

bool IsAbsolute(const std::string& path) {
    return !path.empty() && std::filesystem::path(path).is_absolute();
}

std::filesystem::path MadeAbsolute(const std::filesystem::path& path) {
    std::error_code error;
    // A relative path is taken from the current folder; lexically_normal then folds "a/../b" to
    // "b" as text, without following links.
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal();
}

} // namespace

UserDataFolder::Environment UserDataFolder::ReadEnvironment() {
    Environment environment{Variable("XDG_DATA_HOME"), Variable("HOME")};
    if (environment.home.empty()) environment.home = AccountHome();
    return environment;
}

std::filesystem::path UserDataFolder::Resolve(const std::optional<std::filesystem::path>& dataDirOverride,
                                              const Environment& environment) {
    if (dataDirOverride && !dataDirOverride->empty()) return MadeAbsolute(*dataDirOverride);
    if (IsAbsolute(environment.xdgDataHome))
        return std::filesystem::path(environment.xdgDataHome) / FolderName;
    if (IsAbsolute(environment.home)) {
        return std::filesystem::path(environment.home) / ".local" / "share" / FolderName;
    }
    // += adds the text with no separator, giving "pinropes-data" where / would give
    // "pinropes/-data".
    const std::filesystem::path fallback = MadeAbsolute(std::filesystem::path(FolderName) += "-data");
    Log::Warning(fmt::format("No home folder is known; user data goes to '{}'", fallback.string()));
    return fallback;
}

bool UserDataFolder::EnsureExists(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories returns false for a folder that already exists, so the error and the
    // folder itself decide.
    if (!error && std::filesystem::is_directory(folder, error)) return true;
    Log::Error(fmt::format("Cannot create the user data folder '{}': {}", folder.string(),
                           error ? error.message() : std::string("a file of that name is in the way")));
    return false;
}

} // namespace pr
