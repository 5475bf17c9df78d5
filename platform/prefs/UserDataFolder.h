#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace pr {

/// Where the game keeps this user's files: the preference store, journals and logs.
class UserDataFolder {
public:
    /// The environment values the folder depends on.
    struct Environment {
        std::string xdgDataHome;
        /// $HOME, or the home folder of the account when HOME is not set.
        std::string home;
    };

    static Environment ReadEnvironment();

    /// `dataDirOverride` (from --data-dir, made absolute) when given; else $XDG_DATA_HOME/pinropes when
    /// XDG_DATA_HOME is an absolute path (a relative one is ignored, as the XDG rules ask); else
    /// ~/.local/share/pinropes.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& dataDirOverride,
                                         const Environment& environment);

    /// Creates the folder and its parents when missing; false with a logged error when it cannot.
    static bool EnsureExists(const std::filesystem::path& folder);
};

} // namespace pr
