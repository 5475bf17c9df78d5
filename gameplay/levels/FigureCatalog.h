#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The figure names levels may use and the figure id behind each. "none" (id 0) is always known.
class FigureCatalog {
public:
    /// Knows only "none".
    FigureCatalog();
    explicit FigureCatalog(const std::vector<GameElementsFigureData>& figures);

    std::optional<int> FigureIdOf(std::string_view name) const;
    bool Contains(std::string_view name) const { return FigureIdOf(name).has_value(); }
    /// "none, circle, square": for messages.
    std::string KnownNames() const;

private:
    std::vector<std::pair<std::string, int>> _figures;
};
