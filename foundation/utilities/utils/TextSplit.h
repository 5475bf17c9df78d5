#pragma once

#include <string_view>
#include <vector>

namespace Utils {

/// The parts of `text` between every `separator`, empty parts kept ("1..2" has three parts).
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);

} // namespace Utils
