#pragma once

#include <string>
#include <string_view>

namespace quendel {

/// The "<color=...>" markup of log lines and debug texts, which our texts do not draw.
namespace ColorMarkup {
/// The text without its "<color=...>" and "</color>" tags.
std::string Strip(std::string_view text);
} // namespace ColorMarkup

} // namespace quendel
