/*
 * Answers questions about the device from Linux system files and calls, with the scenario able to
 * override each answer. A getter hands its journal name, its scenario key and the machine's value
 * to Text, Number or Flag, which journals the call and picks between script and machine. The
 * machine's value is worked out before that choice, so the sources are read even when an answer is
 * scripted.
 */
#include "platform/clients/device_data/DeviceDataClient.h"

#include "platform/clients/common/ClientHub.h"
#include "platform/datetime/Calendar.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/statvfs.h>
#include <unistd.h>

namespace pr::clients {

namespace {
// A file that is missing or unreadable gives an empty string, which OrUnknown and
// FrequencyMegahertz then handle.
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Reads to the end of the stream instead of asking for the size first, because files under /proc
// commonly report a size of zero.
std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A kHz reading of cpufreq in MHz; 0 when the machine does not say.
std::int64_t FrequencyMegahertz(const char* path) {
    const std::string text = ReadFirstLine(path);
    char* end = nullptr;
    const long long kilohertz = std::strtoll(text.c_str(), &end, 10);
    // No digits, zero and negative readings all become 0. The division drops the remainder:
    // 2899999 kHz gives 2899.
    return end == text.c_str() || kilohertz <= 0 ? 0 : kilohertz / 1000;
}

/// MemAvailable of /proc/meminfo in bytes; 0 when absent.
std::int64_t AvailableMemoryBytes() {
    std::istringstream meminfo(ReadAll("/proc/meminfo"));
    for (std::string line; std::getline(meminfo, line);) {
        if (line.rfind("MemAvailable:", 0) != 0) continue;
        // 13 is the length of "MemAvailable:". strtoll skips the blanks after it and stops at the
        // unit, and the file counts in units of 1024 bytes: 2048 kB gives 2097152.
        return std::strtoll(line.c_str() + 13, nullptr, 10) * 1024;
    }
    return 0;
}

// Measures the file system that holds the folder, or the root one when the folder is empty or
// cannot be queried; 0 when both fail. The free figure uses f_bavail, which leaves out blocks
// reserved for privileged users.
std::int64_t StorageBytes(const std::filesystem::path& folder, bool free) {
    struct statvfs stats {};
    const std::filesystem::path probe = folder.empty() ? std::filesystem::path("/") : folder;
    if (statvfs(probe.c_str(), &stats) != 0 && statvfs("/", &stats) != 0) return 0;
    const auto blocks = free ? stats.f_bavail : stats.f_blocks;
    // The block counts are in units of f_frsize, not f_bsize: 1000 blocks of 4096 bytes give
    // 4096000. Both sides are widened first, so the product is formed in 64 bits.
    return static_cast<std::int64_t>(blocks) * static_cast<std::int64_t>(stats.f_frsize);
}

std::string OrUnknown(std::string text) { return text.empty() ? "unknown" : text; }

/// A nearby existing folder: the data folder may not be made yet.
std::filesystem::path ExistingParent(std::filesystem::path folder) {
    std::error_code error;
    // With only /srv present, /srv/a/b climbs to /srv. The root is its own parent, so the last
    // test is what ends the loop there; a relative name without a parent is returned as it is. The
    // error code keeps exists from throwing.
    while (!folder.empty() && !std::filesystem::exists(folder, error) && folder.has_parent_path() &&
           folder.parent_path() != folder)
        folder = folder.parent_path();
    return folder;
}
} // namespace

DeviceDataClient::DeviceDataClient(ClientHub& hub)
    : _hub(hub), _journal(hub.MakeJournal(kName)), _device(SystemFacts::Read()) {}
DeviceDataClient::~DeviceDataClient() = default;

// Journaled before the lookup, so a scripted answer leaves the same trace as a real one. A
// scripted value that is not a string is passed over without a log entry.
std::string DeviceDataClient::Text(std::string_view call, std::string_view fact, std::string machine) {
    _journal->Write(call);
    const nlohmann::json& section = _hub.GetScenario().Section(kName);
    if (section.is_object() && section.contains(fact) && section[std::string(fact)].is_string())
        return section[std::string(fact)].get<std::string>();
    return machine;
}

// Only whole numbers override the machine: a scripted 2.5 is ignored and the measured value is
// returned.
std::int64_t DeviceDataClient::Number(std::string_view call, std::string_view fact, std::int64_t machine) {
    _journal->Write(call);
    const nlohmann::json& section = _hub.GetScenario().Section(kName);
    if (section.is_object() && section.contains(fact) && section[std::string(fact)].is_number_integer())
        return section[std::string(fact)].get<std::int64_t>();
    return machine;
}

// Unlike Text and Number above, this goes through the scenario's own lookup, so a value of the
// wrong type is logged.
bool DeviceDataClient::Flag(std::string_view call, std::string_view fact, bool machine) {
    _journal->Write(call);
    return _hub.GetScenario().Flag(kName, fact, machine);
}

// Uses the first vendor_id line: "vendor_id : abc" gives "abc". Processors whose cpuinfo has no
// such line give an empty string, reported as "unknown".
std::string DeviceDataClient::CpuVendorOf(std::string_view cpuinfo) {
    std::istringstream lines{std::string(cpuinfo)};
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("vendor_id", 0) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) break;
        const auto start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

std::string DeviceDataClient::GetBrandName() {
    return Text("getBrandName", "brandName", OrUnknown(ReadFirstLine("/sys/class/dmi/id/sys_vendor")));
}
std::string DeviceDataClient::GetManufacturerName() {
    return Text("getManufacturerName", "manufacturerName",
                OrUnknown(ReadFirstLine("/sys/class/dmi/id/board_vendor")));
}
std::string DeviceDataClient::GetApiVersion() {
    return Text("getApiVersion", "apiVersion", OrUnknown(ReadFirstLine("/proc/sys/kernel/osrelease")));
}
std::string DeviceDataClient::GetCpuNameSource() {
    return Text("getCPUNameSource", "cpuNameSource", "/proc/cpuinfo");
}
std::string DeviceDataClient::GetCpuName() {
    return Text("getCPUName", "cpuName", _device.System().processorModel);
}
std::string DeviceDataClient::GetCpuVendor() {
    return Text("getCPUVendor", "cpuVendor", OrUnknown(CpuVendorOf(ReadAll("/proc/cpuinfo"))));
}
// Reads the first processor only and lets it speak for all; 0 means the machine exposes no
// reading.
std::int32_t DeviceDataClient::GetMinCpuFrequency() {
    return static_cast<std::int32_t>(
        Number("getMinCPUFrequency", "minCpuFrequency",
               FrequencyMegahertz("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_min_freq")));
}
std::int32_t DeviceDataClient::GetMaxCpuFrequency() {
    return static_cast<std::int32_t>(
        Number("getMaxCPUFrequency", "maxCpuFrequency",
               FrequencyMegahertz("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")));
}
std::int64_t DeviceDataClient::GetRamFreeSize() {
    return Number("getRamFreeSize", "ramFreeSize", AvailableMemoryBytes());
}
std::int64_t DeviceDataClient::GetStorageFreeSize() {
    // statvfs fails on a folder that does not exist yet and would fall back to the root, which may
    // be another file system; the nearest existing parent avoids that.
    return Number("getStorageFreeSize", "storageFreeSize",
                  StorageBytes(ExistingParent(_hub.DataFolder()), true));
}
std::int64_t DeviceDataClient::GetStorageTotalSize() {
    return Number("getStorageTotalSize", "storageTotalSize",
                  StorageBytes(ExistingParent(_hub.DataFolder()), false));
}
// Nothing is measured for extended storage, so both of its sizes are 0 unless scripted.
std::int64_t DeviceDataClient::GetExtendedStorageFreeSize() {
    return Number("getExtendedStorageFreeSize", "extendedStorageFreeSize", 0);
}
std::int64_t DeviceDataClient::GetExtendedStorageTotalSize() {
    return Number("getExtendedStorageTotalSize", "extendedStorageTotalSize", 0);
}
std::string DeviceDataClient::GetCarrierName() { return Text("getCarrierName", "carrierName", ""); }
std::string DeviceDataClient::GetTimeZoneId() {
    return Text("getTimeZoneId", "timeZoneId", Calendar::DefaultZoneName());
}
// An effective user id of 0 is the superuser, so running the program with sudo reports a rooted
// device.
bool DeviceDataClient::GetIsRooted() { return Flag("getIsRooted", "isRooted", geteuid() == 0); }
bool DeviceDataClient::GetIsEmulator() { return Flag("getIsEmulator", "isEmulator", false); }
bool DeviceDataClient::IsHeadphonesConnected() {
    // The scenario key differs from the journaled call name: a script must set
    // "isHeadphonesPlugged".
    return Flag("isHeadphonesConnected", "isHeadphonesPlugged", false);
}

} // namespace pr::clients
