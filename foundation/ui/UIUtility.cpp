#include "foundation/ui/UIUtility.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>

namespace {

// The components of a span as a time span shows them: whole days, then the hours, minutes and seconds
// left within the day, each keeping the span's sign.
struct SpanParts {
    std::int64_t days, hours, minutes, seconds;
};

SpanParts PartsOf(pr::Ticks span) {
    using namespace std::chrono;
    const std::int64_t total = span.count();
    const std::int64_t perSecond = duration_cast<pr::Ticks>(seconds(1)).count();
    const std::int64_t totalSeconds = total / perSecond;
    return {totalSeconds / 86'400, (totalSeconds / 3'600) % 24, (totalSeconds / 60) % 60, totalSeconds % 60};
}

std::int64_t Magnitude(std::int64_t value) { return value < 0 ? -value : value; }

} // namespace

std::string UIUtility::GetTimerText(pr::Ticks span, std::string_view days, std::string_view hours,
                                    std::string_view minutes) {
    const SpanParts parts = PartsOf(span);
    if (parts.days >= 1) return fmt::format("{0}{1}{2}{3}", parts.days, days, parts.hours, hours);
    if (parts.hours >= 1) return fmt::format("{0}{1}{2}{3}", parts.hours, hours, parts.minutes, minutes);
    // A negative span is written without its sign, as the minutes-and-seconds pattern does.
    return fmt::format("{:02}:{:02}", Magnitude(parts.minutes), Magnitude(parts.seconds));
}

std::string UIUtility::GetDurationTextInStore(pr::Ticks span, std::string_view days, std::string_view hours,
                                              std::string_view minutes) {
    const SpanParts parts = PartsOf(span);
    std::string text;
    if (parts.days >= 1) text += fmt::format("{0}{1}", parts.days, days);
    if (parts.hours >= 1) text += fmt::format("{0}{1}", parts.hours, hours);
    if (parts.minutes >= 1) text += fmt::format("{0}{1}", parts.minutes, minutes);
    return text;
}

std::string UIUtility::GetDurationTextInStore(pr::Ticks span, const UILocalizationConfig& config) {
    return GetDurationTextInStore(span, config.LocalizedStringDays, config.LocalizedStringHours,
                                  config.LocalizedStringMinutes);
}
