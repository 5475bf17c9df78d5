#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "gameplay/levels/FigureCatalog.h"
#include "gameplay/loader/ILevelObjectFactory.h"
#include "platform/math/Vector2.h"

#include <functional>

namespace pr {
class PointerInput;
}

/// Builds the game's level objects: the board from its template, and on the level's root the
/// pointer poller, the boosters and the level controller wired to all of them.
class LevelObjectFactory : public ILevelObjectFactory {
public:
    /// `screenSize` answers the screen's width and height in pixels.
    LevelObjectFactory(ColorSchemesSettings colorSchemes, const pr::PointerInput& pointer,
                       std::function<pr::Vector2()> screenSize);

    const FigureCatalog& Figures() const override { return _figures; }
    pr::GameObject* CreateLevelObject(const LevelTemplate& levelTemplate,
                                      std::string_view levelName) override;

private:
    ColorSchemesSettings _colorSchemes;
    FigureCatalog _figures;
    const pr::PointerInput& _pointer;
    std::function<pr::Vector2()> _screenSize;
};
