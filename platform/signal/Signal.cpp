/*
 * Writes the log entry for a failed signal handler, adding the exception's text when there is one.
 */
#include "platform/signal/Signal.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

namespace pr {

void ReportFailedSignalHandler(const char* handlerKind, const char* what) {
    if (what != nullptr) {
        Log::Exception(fmt::format("{} failed: {}", handlerKind, what));
    } else {
        Log::Exception(fmt::format("{} failed", handlerKind));
    }
}

} // namespace pr
