#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/scene/Component.h"

#include <vector>

/// Gives each rope of a level its colours in an order shuffled once per level number, and the
/// figure meshes of pins and slots.
class ColorSchemesManager : public pr::Component {
public:
    explicit ColorSchemesManager(ColorSchemesSettings colorSchemesSettings)
        : _colorSchemesSettings(std::move(colorSchemesSettings)) {}

    /// The level number the current order was made for (-1 until a level asks) and its seed,
    /// shared by every level of the run.
    static int LevelNumber;
    static int Seed;

    /// The schemes in the order for `levelNumber`: a new level number draws a new seed from the
    /// real time since start; the same number again keeps the order.
    std::vector<RopeColorSchemeData> GetActiveRopesColorScheme(int levelNumber) const;
    const std::vector<GameElementsFigureData>& GetFiguresScheme() const {
        return _colorSchemesSettings.GameElementsFigures;
    }

private:
    ColorSchemesSettings _colorSchemesSettings;
};
