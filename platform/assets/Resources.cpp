/*
 * Finds and reads text files below one root folder. Locate checks the form of the path, resolves
 * its links and then compares the real location with the real root; LoadText opens only what
 * Locate returned. Faults come back as a message in the result.
 */
#include "platform/assets/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace pr {

namespace {

namespace fs = std::filesystem;

/// Whether `path` is `folder` itself or lies below it; both have their links resolved.
bool IsInside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not characters: "/data/config2" is not inside
    // "/data/config", because the last component differs.
    auto [folderEnd, pathEnd] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

/// Why `relative` may not be used as a resource path, or empty when it may.
std::string ShapeFault(std::string_view relative) {
    if (relative.empty()) return "the path is empty";
    // System calls end a path at the first NUL, so the file opened would not be the one named.
    if (relative.find('\0') != std::string_view::npos) return "the path holds a NUL character";
    const fs::path path(relative);
    if (path.is_absolute()) return "absolute paths are not allowed";
    // Going by component lets a file called "a..b" pass while "x/../y" is refused.
    for (const fs::path& part : path) {
        if (part == "..") return "\"..\" is not allowed";
    }
    return {};
}

} // namespace

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {
    std::error_code error;
    // The result is absolute, so a later change of the working directory does not move the root.
    _realRoot = fs::canonical(_root, error);
    if (error || !fs::is_directory(_realRoot, error)) _realRoot.clear();
}

std::filesystem::path Resources::DefaultRoot(const std::optional<std::filesystem::path>& configDir) {
    // An empty path counts as not given.
    if (configDir && !configDir->empty()) return *configDir;
    return ExecutableFolder() / "config";
}

std::filesystem::path Resources::ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : executable.parent_path();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view relativePath,
                                                       std::string& error) const {
    const auto fail = [&](std::string_view reason) -> std::optional<fs::path> {
        // Only the first 200 characters of the path are quoted, which keeps the message short for
        // an oversized name.
        error = fmt::format("Resource '{}' cannot be loaded: {}", relativePath.substr(0, 200), reason);
        return std::nullopt;
    };
    if (const std::string fault = ShapeFault(relativePath); !fault.empty()) return fail(fault);
    if (_realRoot.empty())
        return fail(fmt::format("the resources folder '{}' does not exist", _root.string()));

    std::error_code status;
    // Links must be resolved before the containment check; otherwise a link inside the folder
    // could point elsewhere and still look contained.
    const fs::path real = fs::canonical(_realRoot / fs::path(relativePath), status);
    if (status) return fail("no such file");
    if (!IsInside(real, _realRoot)) return fail("it leads out of the resources folder");
    // The path "." gets this far, since the root is inside itself, and is turned down here as a
    // folder.
    if (!fs::is_regular_file(real, status)) return fail("it is not a file");
    return real;
}

TextLoadResult Resources::LoadText(std::string_view relativePath) const {
    std::string error;
    const std::optional<fs::path> file = Locate(relativePath, error);
    if (!file) return {std::nullopt, error};
    std::ifstream in(*file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty file is no failure: it gives an empty text.
    if (in.bad() || !in.is_open()) {
        return {std::nullopt, fmt::format("Resource '{}' cannot be loaded: reading failed", relativePath)};
    }
    return {std::move(text), {}};
}

} // namespace pr
