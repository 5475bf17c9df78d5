#pragma once

#include "platform/loop/BuildFlags.h"

namespace pr::test {

/// Runs a test, or a part of one, as a debug or a release build; the flag is restored after it.
class DebugBuildScope {
public:
    explicit DebugBuildScope(bool debug) : _was(BuildFlags::IsDebugBuild()) {
        BuildFlags::SetDebugBuild(debug);
    }
    ~DebugBuildScope() { BuildFlags::SetDebugBuild(_was); }
    DebugBuildScope(const DebugBuildScope&) = delete;
    DebugBuildScope& operator=(const DebugBuildScope&) = delete;

private:
    bool _was;
};

} // namespace pr::test
