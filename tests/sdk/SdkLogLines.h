/*
 * Counts captured log entries by substring, so that a test can assert how often a message was
 * logged.
 */
#pragma once

#include "platform/log/LogCapture.h"

#include <algorithm>
#include <string_view>

namespace sdk_test {

/// How many captured lines contain `fragment`.
inline size_t Occurrences(const pr::LogCapture& log, std::string_view fragment) {
    const auto entries = log.Entries();
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const pr::LogCapture::Entry& entry) {
            // An entry counts once, however often the fragment repeats inside it.
            return entry.text.find(fragment) != std::string::npos;
        }));
}

} // namespace sdk_test
