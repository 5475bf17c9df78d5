#pragma once

#include "platform/datetime/DateTime.h"

#include <string>
#include <string_view>

namespace date {
class time_zone;
}

namespace pr {

class IClock;

/// The device's local calendar: the clock's instants read in one named time zone. The zone is always
/// named explicitly (the date library's own guess ignores TZ); it may be changed while running.
class Calendar {
public:
    /// `clock` must outlive the calendar. An unknown zone name is logged and UTC is used.
    Calendar(const IClock& clock, std::string_view zoneName);
    explicit Calendar(const IClock& clock);

    /// The zone of this machine: TZ, else /etc/timezone, else the link /etc/localtime, else "UTC".
    static std::string DefaultZoneName();
    /// The choice `DefaultZoneName` makes from what it read; empty texts stand for missing sources.
    static std::string ChooseZoneName(std::string_view tzVariable, std::string_view etcTimezone,
                                      std::string_view localtimeLink);

    /// False (logged, zone unchanged) when the zone database does not know the name.
    bool SetZone(std::string_view zoneName);
    const std::string& ZoneName() const { return _zoneName; }

    DateTime Now() const;
    /// Today's local midnight, at the offset that holds at midnight.
    DateTime Today() const;

    std::chrono::minutes OffsetAt(UtcTime instant) const;
    /// The instant read in this zone.
    DateTime ToLocal(UtcTime instant) const;
    DateTime ToLocal(const DateTime& dateTime) const { return ToLocal(dateTime.Instant()); }
    /// Local midnight of the date of `dateTime` as read in this zone.
    DateTime StartOfDay(const DateTime& dateTime) const;
    /// The wall-clock reading in this zone. A reading skipped by a switch to summer time lands as far
    /// after the switch as it was meant after the last valid reading; a reading that occurs twice
    /// takes the earlier instant.
    DateTime FromLocal(LocalTime local) const;

private:
    const IClock& _clock;
    /// Owned by the zone database, which lives as long as the process; null means UTC.
    const date::time_zone* _zone = nullptr;
    std::string _zoneName = "UTC";
};

} // namespace pr
