#pragma once

#include "platform/scene/TemplateRegistry.h"

#include <string_view>

/// The boosters' effect objects as templates: the scissors of the cut and the fan of the shuffle,
/// each with its animation, the events the boosters wait for and the renderer that draws it.
struct BoosterTemplates {
    static constexpr std::string_view Scissors = "Scissors";
    static constexpr std::string_view Fan = "Fan";
    /// Time from the fan's start to the grid's turn, and the turn itself.
    static constexpr float FanStartTime = 0.2f;
    static constexpr float FanMoveTime = 1.0f;
    static constexpr float FanLength = 1.5f;
    /// The scissors arrive after their flight, then cut for this long.
    static constexpr float ScissorsCutTime = 0.45f;
    /// The scissors' size factor: their blade part is scaled by the camera's height times this
    /// times the square of its aspect, so they keep one size on the screen; about a quarter of the
    /// view's width on a portrait screen.
    static constexpr float ScissorsScale = 0.8f;

    static void Register(pr::TemplateRegistry& templates);
};
