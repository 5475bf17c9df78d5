#pragma once

#include "gameplay/levels/ColorSchemesSettings.h"
#include "platform/render/FlatMesh.h"

#include <string_view>
#include <vector>

/// The flat meshes of the board, registered by name in the mesh library: the slot and pin bodies
/// (which cast shadows that move away as a pin lifts), the backdrops, and for every figure the
/// pin and slot meshes its colour-scheme entry names (the selected highlights pulse with
/// "_BounceValue" of their material). Heights keep the
/// layers apart for a camera looking down: slot marks, shadows, ropes, pin heads, blockers.
class BoardMeshes {
public:
    static constexpr std::string_view SlotBody = "slot_base";
    /// Tinted by the pin material, the rope's colour.
    static constexpr std::string_view PinBody = "pin_body";
    static constexpr std::string_view StaticPinBody = "pin_static_body";
    /// The backdrops levels name.
    static constexpr std::string_view MeadowBackground = "background_meadow";

    /// Where the shadows of lifted pins fall: above the slot marks, below the ropes.
    static constexpr float ShadowHeight = 0.01f;
    static constexpr float PinHeadHeight = 0.14f;
    static constexpr float PinHeadRadius = 0.12f;
    static constexpr float SlotRadius = 0.19f;
    /// Blockers cover the pin heads.
    static constexpr float BlockerHeight = 0.17f;

    /// The tutorial's halo round its pin and its slot; it pulses with "_OutlinePhase" of its material.
    static constexpr std::string_view TutorialOutlineMesh = "tutorial_outline";
    static constexpr std::string_view OutlinePhaseProperty = "_OutlinePhase";
    /// Above the highlights, below the shadows of lifted pins.
    static constexpr float TutorialOutlineHeight = 0.008f;

    static constexpr std::string_view BounceValueProperty = "_BounceValue";
    /// Share of a selected highlight's opacity its pulse takes away at the faintest.
    static constexpr float HighlightPulseDepth = 0.6f;

    /// Adds (or replaces) the bodies and every mesh the figures name; a figure's shape comes
    /// from its name (FigureOutlines).
    static void Register(const std::vector<GameElementsFigureData>& figures);
    /// One closed door of the blocker: the half on the side of `side` (+1: +x, -1: -x).
    static pr::FlatMeshPart BlockerDoor(float side);
};
