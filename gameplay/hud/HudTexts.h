#pragma once

#include <string>
#include <string_view>

/// The in-level interface's texts: localised by term, numbers put into "{0}" formats.
namespace HudTexts {
/// The text of `term` in the interface's language; the term itself without an interface.
std::string Localize(std::string_view term);
/// `format` with every "{0}" replaced by `value`.
std::string Format(std::string_view format, int value);
} // namespace HudTexts
