/*
 * Names the outcomes of a service's start; None, the zero value, means that nothing has been
 * reported yet.
 */
#pragma once

#include <string_view>

namespace quendel {

enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3 };

constexpr std::string_view InitializationStatusName(InitializationStatus status) {
    switch (status) {
    case InitializationStatus::None:
        return "None";
    case InitializationStatus::Success:
        return "Success";
    case InitializationStatus::Failed:
        return "Failed";
    case InitializationStatus::Warning:
        return "Warning";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

} // namespace quendel
