#pragma once

#include <filesystem>
#include <string>

namespace pr::test {

/// A fresh, empty folder for one test, removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The folder where tests keep screenshots, journals and other things for people to look at.
std::filesystem::path ArtifactsDir();
/// The project's config/ folder in the source tree.
std::filesystem::path SourceConfigDir();

} // namespace pr::test
