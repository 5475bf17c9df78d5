/*
 * Turns a callback's exception into a log entry and a false result; the catch-all takes thrown
 * values that have no what() text to report.
 */
#include "platform/threading/ContainedCall.h"

#include "platform/log/Log.h"

#include <exception>
#include <fmt/format.h>

namespace pr {

bool CallContained(const std::function<void()>& callback, std::string_view what) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(fmt::format("{} failed: {}", what, error.what()));
    } catch (...) {
        Log::Exception(fmt::format("{} failed with an unknown error", what));
    }
    return false;
}

} // namespace pr
