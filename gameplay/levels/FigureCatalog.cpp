/*
 * Keeps figure names and their ids in one list that is searched from the front, with "none" placed
 * first.
 */
#include "gameplay/levels/FigureCatalog.h"

#include "gameplay/levels/LevelTemplate.h"

#include <algorithm>

FigureCatalog::FigureCatalog() { _figures.emplace_back(kNoFigure, 0); }

FigureCatalog::FigureCatalog(const std::vector<GameElementsFigureData>& figures) : FigureCatalog() {
    for (const GameElementsFigureData& figure : figures) {
        // The first figure of a name wins: a later duplicate is dropped, and so is a figure called
        // "none", which therefore keeps id 0.
        if (!Contains(figure.Name)) _figures.emplace_back(figure.Name, figure.FigureId);
    }
}

std::optional<int> FigureCatalog::FigureIdOf(std::string_view name) const {
    const auto found =
        std::find_if(_figures.begin(), _figures.end(), [&](const auto& f) { return f.first == name; });
    if (found == _figures.end()) return std::nullopt;
    return found->second;
}

std::string FigureCatalog::KnownNames() const {
    std::string names;
    for (const auto& [name, id] : _figures)
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
