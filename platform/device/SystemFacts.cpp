/*
 * Reads small text files of the Linux system and picks single facts out of them. `Read` does the
 * file access and passes the text to the `Parse` functions, which touch no files and share one
 * line scanner, `ForEachField`. A value that cannot be found falls back to a default.
 */
#include "platform/device/SystemFacts.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace pr {

namespace {

// A file that cannot be opened yields an empty string, which the parsers treat like a missing
// field.
std::string ReadWhole(const char* file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// Calls `visit(name, value)` for each "name<separator>value" line, both trimmed.
template <typename Visit> void ForEachField(std::string_view text, char separator, Visit visit) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a newline is still visited; the rest then becomes empty and ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Splits at the first separator, so the value may contain more of them; lines without one
        // are skipped.
        const auto mark = line.find(separator);
        if (mark == std::string_view::npos) continue;
        if (!visit(Trimmed(line.substr(0, mark)), Trimmed(line.substr(mark + 1)))) return;
    }
}

std::optional<std::string> FieldOf(std::string_view text, char separator, std::string_view name) {
    std::optional<std::string> found;
    ForEachField(text, separator, [&](std::string_view field, std::string_view value) {
        // Returning true continues the scan and false ends it, so the first matching line wins.
        if (field != name) return true;
        found = std::string(value);
        return false;
    });
    return found;
}

// Strips one pair of matching quotes; the size check keeps a lone quote character from counting as
// both ends.
std::string Unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string DeviceModel() {
    const std::string vendor(Trimmed(ReadWhole("/sys/devices/virtual/dmi/id/sys_vendor")));
    const std::string product(Trimmed(ReadWhole("/sys/devices/virtual/dmi/id/product_name")));
    if (vendor.empty() && product.empty()) return "unknown";
    return vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
}

} // namespace

SystemFacts SystemFacts::Read() {
    SystemFacts facts;
    facts.memoryMegabytes = ParseMemoryMegabytes(ReadWhole("/proc/meminfo"));
    const std::string cpuinfo = ReadWhole("/proc/cpuinfo");
    facts.processorModel = ParseProcessorModel(cpuinfo);
    facts.processorCount = ParseProcessorCount(cpuinfo);
    // `hardware_concurrency` may return 0 when the count is unknown, hence the lower bound of one.
    if (facts.processorCount == 0)
        facts.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    facts.deviceModel = DeviceModel();
    if (std::string os = ParseOperatingSystem(ReadWhole("/etc/os-release")); !os.empty())
        facts.operatingSystem = os;
    return facts;
}

std::uint64_t SystemFacts::ParseMemoryMegabytes(std::string_view meminfo) {
    const std::optional<std::string> total = FieldOf(meminfo, ':', "MemTotal");
    if (!total) return 0;
    std::uint64_t kilobytes = 0;
    const auto [end, error] = std::from_chars(total->data(), total->data() + total->size(), kilobytes);
    // The number ends at the blank, and what follows must be the unit: "16384000 kB" gives 16000,
    // while a missing or different unit gives 0.
    if (error != std::errc() || Trimmed(std::string_view(end, total->data() + total->size() - end)) != "kB")
        return 0;
    return kilobytes / 1024;
}

std::string SystemFacts::ParseProcessorModel(std::string_view cpuinfo) {
    // x86 names it "model name"; ARM boards give "Hardware" or, on old kernels, "Processor".
    for (std::string_view name : {"model name", "Hardware", "Processor", "cpu model"}) {
        // Each name is searched through the whole text before the next is tried, so the order of
        // names decides, not that of lines. An empty value moves on to the next name.
        if (std::optional<std::string> model = FieldOf(cpuinfo, ':', name); model && !model->empty())
            return *model;
    }
    return "unknown";
}

int SystemFacts::ParseProcessorCount(std::string_view cpuinfo) {
    int count = 0;
    ForEachField(cpuinfo, ':', [&count](std::string_view field, std::string_view) {
        if (field == "processor") ++count;
        return true;
    });
    return count;
}

std::string SystemFacts::ParseOperatingSystem(std::string_view osRelease) {
    for (std::string_view name : {"PRETTY_NAME", "NAME"}) {
        if (std::optional<std::string> value = FieldOf(osRelease, '=', name)) {
            std::string unquoted = Unquoted(*value);
            // An empty PRETTY_NAME, quoted or not, falls through to NAME.
            if (!unquoted.empty()) return unquoted;
        }
    }
    return {};
}

} // namespace pr
