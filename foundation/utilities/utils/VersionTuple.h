#pragma once

#include <cstdint>

namespace Utils {

/// A (major, minor, patch) version.
struct VersionTuple {
    std::int32_t Major = 0;
    std::int32_t Minor = 0;
    std::int32_t Patch = 0;

    friend bool operator==(const VersionTuple&, const VersionTuple&) = default;
};

} // namespace Utils
