/*
 * Provides the folders that tests work in: a unique temporary one per TempDir, and two placed by
 * build-time paths.
 */
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace pr::test {

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so afterwards the string holds the real folder
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "pinropes-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path ArtifactsDir() {
    std::filesystem::path dir = PINROPES_TEST_ARTIFACTS_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path SourceConfigDir() { return std::filesystem::path(PINROPES_SOURCE_DIR) / "config"; }

} // namespace pr::test
