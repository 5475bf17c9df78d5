#pragma once

#include "platform/datetime/Calendar.h"
#include "platform/datetime/DateTime.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// A date-time as the field-based JSON reader keeps it: {"value": file time}, the file time counting
/// 100 ns since 1601-01-01 00:00 UTC.
struct JsonDateTime {
    std::int64_t value = 0;

    /// Reads {"value": n}; none when the text is not that form.
    static std::optional<JsonDateTime> FromJson(std::string_view text);
    /// The device's local reading of the instant.
    pr::DateTime ToLocal(const pr::Calendar& calendar) const;
};
