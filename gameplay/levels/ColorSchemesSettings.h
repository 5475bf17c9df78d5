#pragma once

#include "platform/math/Color.h"

#include <string>
#include <vector>

/// A material of the board: a name for the renderer and its colour.
struct MaterialData {
    std::string Name;
    pr::Color Color;
    bool operator==(const MaterialData&) const = default;
};

/// The colour of one rope: its own material and the material of its pins.
struct RopeColorSchemeData {
    MaterialData RopeMaterial;
    MaterialData PinMaterial;
    bool operator==(const RopeColorSchemeData&) const = default;
};

/// The meshes of a pin of one figure.
struct PinFiguresData {
    std::string UsualMesh;
    std::string LockedMesh;
    bool operator==(const PinFiguresData&) const = default;
};

/// The meshes of a slot of one figure, by state.
struct SlotFiguresData {
    std::string Available;
    std::string StartPinHighlight;
    std::string Locked;
    std::string Selected;
    std::string SelectedWhenBlocked;
    bool operator==(const SlotFiguresData&) const = default;
};

/// One figure: the mark that tells which pins fit which slots. Levels name figures by `Name`;
/// id 0 is "none", the figure of unmarked pins and slots.
struct GameElementsFigureData {
    int FigureId = 0;
    std::string Name;
    PinFiguresData PinData;
    SlotFiguresData SlotData;
    bool operator==(const GameElementsFigureData&) const = default;
};

/// The rope colours (at least one) and the figures of every level.
struct ColorSchemesSettings {
    std::vector<RopeColorSchemeData> RopeColorSchemes;
    std::vector<GameElementsFigureData> GameElementsFigures;
    bool operator==(const ColorSchemesSettings&) const = default;
};
