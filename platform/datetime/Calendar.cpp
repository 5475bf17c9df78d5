/*
 * Converts between UTC instants and local readings in one time zone, found from the system's
 * settings or given by name. Offsets are looked up for the instant concerned, so results on either
 * side of a daylight-saving switch differ. Without a zone the calendar works in UTC.
 */
#include "platform/datetime/Calendar.h"

#include "platform/log/Log.h"
#include "platform/loop/IClock.h"

#include <date/tz.h>
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>

namespace pr {

namespace {

constexpr std::string_view ZoneInfoMarker = "zoneinfo/";

// The result is a view into the argument, so it must not outlive that text.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// "Europe/Berlin" from "/usr/share/zoneinfo/Europe/Berlin"; other texts unchanged.
std::string_view AfterZoneInfo(std::string_view path) {
    const auto marker = path.rfind(ZoneInfoMarker);
    return marker == std::string_view::npos ? path : path.substr(marker + ZoneInfoMarker.size());
}

// A missing file simply gives an empty line, which ChooseZoneName passes over.
std::string FirstLineOf(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Empty when the path is missing or is no symbolic link.
std::string LinkTarget(const char* link) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(link, error);
    return error ? std::string() : target.string();
}

std::chrono::minutes OffsetOf(const date::sys_info& info) {
    // The cast drops seconds, which matters only for offsets that are not whole minutes: 53 min 28
    // s becomes 53 min.
    return std::chrono::duration_cast<std::chrono::minutes>(info.offset);
}

} // namespace

Calendar::Calendar(const IClock& clock, std::string_view zoneName) : _clock(clock) { SetZone(zoneName); }

Calendar::Calendar(const IClock& clock) : Calendar(clock, DefaultZoneName()) {}

std::string Calendar::DefaultZoneName() {
    const char* tz = std::getenv("TZ");
    return ChooseZoneName(tz ? tz : "", FirstLineOf("/etc/timezone"), LinkTarget("/etc/localtime"));
}

// The first usable source wins: TZ, then the configured name, then the link, then UTC. A TZ of
// ":/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin"; a blank one or a lone ":" falls
// through.
std::string Calendar::ChooseZoneName(std::string_view tzVariable, std::string_view etcTimezone,
                                     std::string_view localtimeLink) {
    // TZ may carry the glibc prefix ":" and may name a zone file by its path.
    std::string_view tz = Trimmed(tzVariable);
    if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
    if (!tz.empty()) return std::string(AfterZoneInfo(tz));
    if (const std::string_view configured = Trimmed(etcTimezone); !configured.empty())
        return std::string(configured);
    // A link target outside a zoneinfo folder yields no zone name, so it is ignored.
    if (const std::string_view link = Trimmed(localtimeLink);
        link.find(ZoneInfoMarker) != std::string_view::npos) {
        return std::string(AfterZoneInfo(link));
    }
    return "UTC";
}

bool Calendar::SetZone(std::string_view zoneName) {
    try {
        // locate_zone throws for an unknown name before either member is assigned, so the previous
        // zone stays in force.
        _zone = date::locate_zone(zoneName);
        _zoneName = _zone->name();
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Calendar: unknown time zone '{}' ({}); keeping '{}'", zoneName, error.what(),
                               _zoneName));
        return false;
    }
}

DateTime Calendar::Now() const { return ToLocal(std::chrono::round<Ticks>(_clock.UtcNow())); }

DateTime Calendar::Today() const { return StartOfDay(Now()); }

std::chrono::minutes Calendar::OffsetAt(UtcTime instant) const {
    return _zone ? OffsetOf(_zone->get_info(instant)) : std::chrono::minutes(0);
}

DateTime Calendar::ToLocal(UtcTime instant) const { return DateTime(instant, OffsetAt(instant)); }

DateTime Calendar::StartOfDay(const DateTime& dateTime) const {
    const DateTime here = ToLocal(dateTime);
    // Midnight gets its own offset, not that of the given time: noon at +02:00 on Berlin's spring
    // switch day gives 00:00 at +01:00.
    return FromLocal(date::floor<std::chrono::days>(here.Local()));
}

DateTime Calendar::FromLocal(LocalTime local) const {
    if (!_zone) return DateTime::FromLocal(local, std::chrono::minutes(0));
    const date::local_info info = _zone->get_info(local);
    // For a skipped reading `first` is the rule before the switch; its offset puts the instant past it.
    const DateTime atFirstOffset = DateTime::FromLocal(local, OffsetOf(info.first));
    // Converting back picks the offset valid at that instant. In Berlin's spring gap, 02:30 at
    // +01:00 is 01:30 UTC, which reads 03:30 at +02:00. A reading that occurs twice in autumn
    // resolves to its earlier instant.
    return ToLocal(atFirstOffset.Instant());
}

} // namespace pr
