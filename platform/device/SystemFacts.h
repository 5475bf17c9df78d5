#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pr {

/// What the machine is: memory, processor, model and operating system, read from /proc, /sys and
/// /etc/os-release. Missing sources leave "unknown" (or 0 megabytes) in place.
struct SystemFacts {
    std::uint64_t memoryMegabytes = 0;
    std::string processorModel = "unknown";
    int processorCount = 1;
    std::string deviceModel = "unknown";
    std::string operatingSystem = "Linux";

    static SystemFacts Read();

    /// MemTotal of /proc/meminfo in megabytes; 0 when absent or malformed.
    static std::uint64_t ParseMemoryMegabytes(std::string_view meminfo);
    /// The first processor's model name of /proc/cpuinfo ("unknown" when none is given).
    static std::string ParseProcessorModel(std::string_view cpuinfo);
    /// The number of "processor" entries of /proc/cpuinfo; 0 when there are none.
    static int ParseProcessorCount(std::string_view cpuinfo);
    /// PRETTY_NAME of /etc/os-release without its quotes, else NAME; empty when neither is there.
    static std::string ParseOperatingSystem(std::string_view osRelease);
};

} // namespace pr
