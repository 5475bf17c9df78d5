/*
 * Formats one refusal as a line, naming the whole file when the path is empty.
 */
#include "gameplay/levels/DataError.h"

#include <fmt/format.h>

std::string DataError::Text() const {
    return fmt::format("{}: {}: {} (value: {})", File, Path.empty() ? "(whole file)" : Path, Problem, Value);
}
