#pragma once

#include "platform/assets/TextAsset.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace pr {

/// The resources folder (the game's config/ data) and the text files in it. Paths from callers are
/// relative to the folder and may never lead out of it: no "..", no absolute paths, no symbolic
/// link that points elsewhere.
class Resources {
public:
    /// `root` is used as given; a missing folder makes every load fail with a message that says so.
    explicit Resources(std::filesystem::path root);

    /// `configDir` (from --config-dir) when given, else the folder "config" beside the executable.
    static std::filesystem::path DefaultRoot(const std::optional<std::filesystem::path>& configDir);
    /// The folder of the running executable, read from /proc/self/exe.
    static std::filesystem::path ExecutableFolder();

    const std::filesystem::path& Root() const { return _root; }

    /// The whole text of the file at `relativePath`, or a message naming the path and the fault.
    TextLoadResult LoadText(std::string_view relativePath) const;
    /// The file's real location when `relativePath` names a regular file inside the folder.
    std::optional<std::filesystem::path> Locate(std::string_view relativePath, std::string& error) const;

private:
    std::filesystem::path _root;
    /// The root with its links resolved; empty when the folder does not exist.
    std::filesystem::path _realRoot;
};

} // namespace pr
