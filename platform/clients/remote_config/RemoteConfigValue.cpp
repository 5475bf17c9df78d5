/*
 * Converts a value's text strictly: a number must fill the whole text, otherwise the result is 0.
 */
#include "platform/clients/remote_config/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace pr::clients {

bool RemoteConfigValue::BooleanValue() const {
    std::string lowered = text;
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::array kTrue{"1", "true", "t", "yes", "y", "on"};
    return std::find(kTrue.begin(), kTrue.end(), lowered) != kTrue.end();
}

double RemoteConfigValue::DoubleValue() const {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5" gives 1.5, but "1.5x" stops before the x and gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

int64_t RemoteConfigValue::LongValue() const {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and "9223372036854775808" overflows; both give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace pr::clients
