#pragma once

#include "gameplay/builder/BuiltLevel.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplate.h"
#include "platform/scene/Ref.h"
#include "platform/world/RopeSolverComponent.h"

#include <map>
#include <string>
#include <string_view>

/// What the parts of one level build share while they are made.
struct LevelBuildContext {
    const LevelTemplate& Level;
    std::string LevelName;
    FigureCatalog Figures;
    BuiltLevel& Built;
    pr::Ref<pr::RopeSolverComponent> Solver;

    int FigureIdOf(std::string_view name) const { return Figures.FigureIdOf(name).value_or(0); }
    /// How many rope elements the pin joins.
    int ElementsJoining(std::string_view pinId) const {
        int count = 0;
        for (const RopeTemplate& rope : Level.Ropes)
            for (const RopeElementTemplate& element : rope.Elements)
                if (element.Begin == pinId || element.End == pinId) ++count;
        return count;
    }
};
