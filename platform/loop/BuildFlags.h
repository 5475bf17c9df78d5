#pragma once

namespace pr {

/// Whether this run behaves as a debug build. Starts from the build type (NDEBUG) and is a runtime
/// setting so that tests can try both.
class BuildFlags {
public:
    static bool IsDebugBuild();
    static void SetDebugBuild(bool debug);
};

} // namespace pr
