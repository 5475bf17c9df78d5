#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pr::clients {

/// Where a remote value came from.
enum class ValueSource { Static, Default, Remote };

/// One remote-configuration value with the client's own conversions of its text.
struct RemoteConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    /// "1", "true", "t", "yes", "y", "on" (any case) are true; everything else is false.
    bool BooleanValue() const;
    /// The whole text as a number; 0 when it is none.
    double DoubleValue() const;
    /// The whole text as a 64-bit integer; 0 when it is none.
    int64_t LongValue() const;
    const std::string& StringValue() const { return text; }
    std::vector<uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

} // namespace pr::clients
