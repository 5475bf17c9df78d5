#pragma once

#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/levels/LevelTemplate.h"

#include <string_view>

namespace pr {
class GameObject;
}

/// Makes the object of one level from its template: the board, and on its root the level
/// controller `LevelManager` wired to the board's parts.
class ILevelObjectFactory {
public:
    virtual ~ILevelObjectFactory() = default;

    /// The figures level files may name.
    virtual const FigureCatalog& Figures() const = 0;
    /// A new level object at the world origin with no rotation in the active scene, or null (with
    /// the reason logged) when the template cannot be built. `levelName` names it in the log.
    virtual pr::GameObject* CreateLevelObject(const LevelTemplate& levelTemplate,
                                              std::string_view levelName) = 0;
};
