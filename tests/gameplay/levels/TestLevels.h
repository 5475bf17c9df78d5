#pragma once

#include "gameplay/levels/FigureCatalog.h"
#include "platform/assets/Resources.h"

#include <string>
#include <string_view>

namespace level_tests {

/// A small level that passes every check: a rope of two elements over a middle pin, a rope with
/// stored particle state, a static pin, figured and locked slots, a tutorial and a solution.
std::string ValidLevelText();
/// `text` changed by a JSON patch (RFC 6902) given as text.
std::string Patched(std::string_view text, std::string_view patch);
/// The project's config/ folder.
pr::Resources ShippedResources();
/// The figures of the shipped colour schemes.
FigureCatalog ShippedFigures();

} // namespace level_tests
