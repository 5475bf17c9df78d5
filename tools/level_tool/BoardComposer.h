#pragma once

#include "gameplay/levels/LevelTemplate.h"

#include <vector>

/// Puts smaller levels side by side onto one larger board: each part keeps its pins, ropes and
/// special slots, moved by a number of cells and, when asked, mirrored top to bottom; its ropes
/// and pins are renamed after the ropes already on the board ("a1" of the second part's first
/// rope becomes "d1" when three ropes are there), static pins after the static pins there.
class BoardComposer {
public:
    /// `board` must hold the part's cells at `offset`. `ropeLayers` gets the part's rope layers
    /// (higher lies on top), raised over every layer already there.
    static void Place(LevelTemplate& board, std::vector<int>& ropeLayers, const LevelTemplate& part,
                      const std::vector<int>& partLayers, GridCoordinate offset, bool mirrorRows);
};
